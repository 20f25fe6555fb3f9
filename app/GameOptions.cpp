#include "app/GameOptions.h"

#include "engine/Quote.h"
#include "engine/RunOptions.h"
#include "state/SaveSchedule.h"

#include <charconv>

#include <cmath>
#include <functional>
#include <map>

namespace Idle::App {
namespace {

std::string WhatFollows(const std::string& flag) {
    if (flag == "--cloud-dir") return "a folder";
    if (flag == "--autosave") return "a number of seconds";
    return "a file name";
}

double AutosaveSeconds(const std::string& text) {
    double seconds = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, seconds);
    if (result.ec != std::errc() || result.ptr != end || !(seconds >= Game::SaveSchedule::MinInterval) ||
        seconds > GameOptions::MaxAutosave)
        throw Engine::UsageError("--autosave needs a number of seconds from 0.001 to 86400, not " +
                                 Engine::Quote(text));
    return seconds;
}

double ParseFillRate(const std::string& text) {
    std::size_t used = 0;
    double rate = -1;
    try {
        rate = std::stod(text, &used);
    } catch (const std::logic_error&) {
        used = 0;
    }
    if (used != text.size() || !std::isfinite(rate) || rate < 0 || rate > 1)
        throw Engine::UsageError("--ads-fill-rate needs a number from 0 to 1, not \"" + text + "\"");
    return rate;
}

} // namespace

GameOptions GameOptions::Extract(std::vector<std::string>& arguments) {
    GameOptions options;
    using Setter = std::function<void(const std::filesystem::path&)>;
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
            if (i + 1 >= arguments.size())
                throw Engine::UsageError("--ads-fill-rate needs a number from 0 to 1");
            options.adsFillRate = ParseFillRate(arguments[++i]);
        } else if (const auto it = withValue.find(arg); it != withValue.end()) {
            // A value that looks like a flag is a forgotten value ("./--name" names such a file).
            if (i + 1 >= arguments.size() || arguments[i + 1].empty() || arguments[i + 1].starts_with("--"))
                throw Engine::UsageError(arg + " needs " + WhatFollows(arg));
            it->second(arguments[++i]);
        } else {
            rest.push_back(arg);
        }
    }
    if (options.exportSave && options.importSave)
        throw Engine::UsageError("--export-save and --import-save cannot be given together");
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
