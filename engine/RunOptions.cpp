/*
 * Turns the argument list into a RunOptions value and builds the matching help text. Parse walks
 * the arguments once: flags set a bool, while options with a value are looked up in a table of
 * setters that pass the text through the checking helpers above it. Whatever fails a check ends
 * the parse with a UsageError whose message names the option or argument concerned, so a returned
 * RunOptions has passed every check here.
 */
#include "engine/RunOptions.h"

#include "engine/Quote.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace Engine {
namespace {

// The whole text must be digits: from_chars stops at the x of "12x", so the end pointer differs,
// and it takes no sign or leading space for an unsigned value. Empty text and numbers beyond 64
// bits come back as an error code.
std::uint64_t ParseCount(const std::string& option, const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) {
        throw UsageError(option + " needs a whole number of 0 or more, not " + Quote(text));
    }
    return value;
}

double ParsePositiveSeconds(const std::string& option, const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars also reads "inf" and "nan" as doubles, which is why finiteness is tested apart
    // from the sign. "2.5" and "1e-3" pass; "0" and "5s" do not.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value) || value <= 0) {
        throw UsageError(option + " needs a number of seconds above 0, not " + Quote(text));
    }
    return value;
}

// A frame of at least a microsecond (shorter ones would need forever to reach any time) and at
// most an hour (longer ones carry the clock years ahead in a few frames).
double ParseStep(const std::string& text) {
    const double value = ParsePositiveSeconds("--step", text);
    // Both limits are themselves allowed. The message spells them out as text, so it has to change
    // along with MinStep and MaxStep.
    if (value < RunOptions::MinStep || value > RunOptions::MaxStep)
        throw UsageError("--step needs a number of seconds from 0.000001 to 3600, not '" + text + "'");
    return value;
}

// Splits at the first x: "540x960" gives "540" and "960". In "1x2x3" the second part is "2x3",
// which ParseCount refuses.
void ParseSize(const std::string& text, RunOptions& options) {
    const std::size_t x = text.find('x');
    auto side = [&text](const std::string& part) {
        // An empty side, as in "540x", becomes 0 and so gets the WIDTHxHEIGHT message. The upper
        // limit also keeps the cast to int within range.
        const std::uint64_t value = part.empty() ? 0 : ParseCount("--size", part);
        if (value == 0 || value > 16384)
            throw UsageError("--size needs WIDTHxHEIGHT in pixels, not " + Quote(text));
        return static_cast<int>(value);
    };
    if (x == std::string::npos) throw UsageError("--size needs WIDTHxHEIGHT in pixels, not " + Quote(text));
    options.width = side(text.substr(0, x));
    options.height = side(text.substr(x + 1));
}

} // namespace

// Options may come in any order, and a repeated one overwrites the earlier value. Flags do not end
// the walk, so an unknown argument after --help still throws.
RunOptions RunOptions::Parse(const std::vector<std::string>& arguments) {
    RunOptions options;
    using Setter = std::function<void(const std::string&)>;
    // The setters capture the local options by reference and are used only within this call. Keys
    // are matched whole, so "--frames=10" counts as unknown while "--frames", "10" works.
    const std::map<std::string, Setter> withValue = {
        {"--frames", [&](const std::string& v) { options.frames = ParseCount("--frames", v); }},
        {"--seconds", [&](const std::string& v) { options.seconds = ParsePositiveSeconds("--seconds", v); }},
        {"--data-dir", [&](const std::string& v) { options.dataDir = v; }},
        {"--content-dir", [&](const std::string& v) { options.contentDir = v; }},
        {"--size", [&](const std::string& v) { ParseSize(v, options); }},
        {"--seed", [&](const std::string& v) { options.seed = ParseCount("--seed", v); }},
        {"--step", [&](const std::string& v) { options.step = ParseStep(v); }},
        {"--input", [&](const std::string& v) { options.inputScript = v; }},
        {"--screenshot", [&](const std::string& v) { options.screenshot = v; }},
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (const auto it = withValue.find(arg); it != withValue.end()) {
            // A value that looks like an option is a forgotten value ("./--name" names such a file).
            if (i + 1 >= arguments.size()) throw UsageError(arg + " needs a value");
            // Only a double dash is refused; a value such as "-5" goes on to the setter, where
            // ParseCount rejects it.
            if (arguments[i + 1].starts_with("--"))
                throw UsageError(arg + " needs a value, not the option " + Quote(arguments[i + 1]));
            // Moves the index onto the value, so the loop does not read it as an option next.
            it->second(arguments[++i]);
        } else {
            throw UsageError("unknown option " + Quote(arg) + " (see --help)");
        }
    }
    // Tested after the loop, so only the last value given for an option counts.
    if (options.dataDir && options.dataDir->empty()) throw UsageError("--data-dir needs a folder");
    if (options.screenshot && options.screenshot->empty()) throw UsageError("--screenshot needs a file name");
    return options;
}

// The defaults shown are plain text, so a change to the step, width or height in RunOptions needs
// the same change here.
std::string RunOptions::Usage(const AppIdentity& app) {
    return "Usage: " + app.program +
           " [options]\n"
           "Without --headless the game opens its window and runs until the window is closed\n"
           "(or until --frames, --seconds or the --input script ends the run).\n"
           "  --headless          run without a window, on a virtual clock\n"
           "  --frames N          run N frames, then quit\n"
           "  --seconds S         run the frames that begin before S seconds of game time, then quit\n"
           "  --input FILE        play an input script (wait S, tap X Y, click NAME, key NAME, pause,\n"
           "                      resume, quit, screenshot FILE; # starts a comment)\n"
           "  --screenshot FILE   window: write a PNG of the last frame when the run ends\n"
           "  --step SECONDS      headless: duration of one frame (default 1/60)\n"
           "  --size WxH          window (or headless screen) size in pixels (default 540x960)\n"
           "  --seed N            seed of the random source\n"
           "  --data-dir DIR      where preferences are kept (default $XDG_DATA_HOME/" +
           app.dataFolder +
           ")\n"
           "  --content-dir DIR   where the game's content is read from\n"
           "  --version           print the version\n"
           "  --help              print this help\n";
}

} // namespace Engine
