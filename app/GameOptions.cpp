/*
 * Splits the game's flags from the command line before the engine reads it. Extract walks the
 * arguments once, storing each flag it knows in a GameOptions and collecting the others, in order,
 * for the engine. Numeric values pass through NumberFrom, and a bad value or combination ends in a
 * UsageError.
 */
#include "app/GameOptions.h"

#include "engine/Quote.h"
#include "engine/RunOptions.h"
#include "state/SaveSchedule.h"

#include <charconv>
#include <functional>
#include <map>

namespace Idle::App {
namespace {

// Completes the "needs ..." message for flags in the withValue table; one that takes neither a
// file nor seconds needs its own case here.
std::string WhatFollows(const std::string& flag) {
    if (flag == "--cloud-dir") return "a folder";
    if (flag == "--autosave") return "a number of seconds";
    return "a file name";
}

// The number that is the whole text (no spaces, signs of "+" or hex: what a typo would give),
// from min to max; else a usage error that says what the flag needs.
double NumberFrom(const std::string& flag, const std::string& text, double min, double max,
                  const std::string& needs) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Three tests: the text parsed, nothing is left over ("30s" stops at the "s"), and the value
    // is in range. The range test is negated as a whole so that "nan", which from_chars accepts,
    // fails too.
    if (result.ec != std::errc() || result.ptr != end || !(value >= min && value <= max))
        throw Engine::UsageError(flag + " needs " + needs + ", not " + Engine::Quote(text));
    return value;
}

double AutosaveSeconds(const std::string& text) {
    // The message spells out the limits by hand, so it has to change along with the constants.
    return NumberFrom("--autosave", text, Game::SaveSchedule::MinInterval, GameOptions::MaxAutosave,
                      "a number of seconds from 0.001 to 86400");
}

double FillRate(const std::string& text) {
    return NumberFrom("--ads-fill-rate", text, 0, 1, "a number from 0 to 1");
}

} // namespace

GameOptions GameOptions::Extract(std::vector<std::string>& arguments) {
    GameOptions options;
    using Setter = std::function<void(const std::filesystem::path&)>;
    // The setters write to the local options by reference, so this table must not outlive the
    // call. A flag given twice keeps its last value.
    const std::map<std::string, Setter> withValue = {
        {"--cloud-dir", [&](const std::filesystem::path& v) { options.cloudDir = v; }},
        {"--analytics-log", [&](const std::filesystem::path& v) { options.analyticsLog = v; }},
        {"--report", [&](const std::filesystem::path& v) { options.report = v; }},
        {"--autosave",
         [&](const std::filesystem::path& v) { options.autosave = AutosaveSeconds(v.string()); }},
        {"--export-save", [&](const std::filesystem::path& v) { options.exportSave = v; }},
        {"--import-save", [&](const std::filesystem::path& v) { options.importSave = v; }},
    };
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (arg == "--offline") {
            options.offline = true;
        } else if (arg == "--ads-fill-rate") {
            // Only a missing value is caught here; an empty one or another flag fails to parse in
            // NumberFrom.
            if (i + 1 >= arguments.size())
                throw Engine::UsageError("--ads-fill-rate needs a number from 0 to 1");
            options.adsFillRate = FillRate(arguments[++i]);
        } else if (const auto it = withValue.find(arg); it != withValue.end()) {
            // A value that looks like a flag is a forgotten value ("./--name" names such a file).
            if (i + 1 >= arguments.size() || arguments[i + 1].empty() || arguments[i + 1].starts_with("--"))
                throw Engine::UsageError(arg + " needs " + WhatFollows(arg));
            // Stepping i past the value keeps it from being read as an argument itself. A lone "-"
            // gets this far, since only "--" is refused.
            it->second(arguments[++i]);
        } else {
            // With "--seconds 60 --offline", "--seconds" and "60" land here and only "--offline"
            // is taken out.
            rest.push_back(arg);
        }
    }
    // Checked after the loop, so the order of the two flags does not matter.
    if (options.exportSave && options.importSave)
        throw Engine::UsageError("--export-save and --import-save cannot be given together");
    // Replaced only once everything has passed, so a UsageError leaves the caller's list as it
    // was.
    arguments = std::move(rest);
    return options;
}

std::string GameOptions::Usage() {
    return "  --cloud-dir DIR     folder of the cloud saved games (default cloud/ in the data folder; none\n"
           "                      when headless)\n"
           "  --offline           play without the cloud: the sign-in fails, only the local save is used\n"
           "  --analytics-log FILE  append each analytics event to FILE as one JSON line\n"
           "  --report FILE       when the run ends, write its level, balances and enemy to FILE as JSON\n"
           "  --autosave SECONDS  seconds of play between saves of the local copy (default 30)\n"
           "  --export-save FILE  write the saved game to FILE as plain JSON (- for standard output), exit\n"
           "  --import-save FILE  check the saved game in FILE and make it the game's, keeping the\n"
           "                      current one under backups/ in the data folder, exit\n"
           "  --ads-fill-rate R   share of the house ads' loads that bring a video, from 0 to 1\n";
}

} // namespace Idle::App
