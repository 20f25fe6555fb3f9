/*
 * Turns a text script into a list of commands, one for each line that is neither blank nor a
 * comment. Load reads the file and hands its text to Parse, which splits each line into words and
 * lets ParseLine check them by their first word; wheel and drag go on to ParseMotion. The first
 * bad line throws a ScriptError with the file name and line number, so a caller gets the whole
 * script or none of it.
 */
#include "engine/InputScript.h"

#include "engine/AtomicFile.h"
#include "engine/Quote.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>
#include <string_view>

namespace Engine {
namespace {

// Splits at any whitespace, so a carriage return at the end of a line does not stick to the last
// word.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool ParseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole word must be used up, so "1.5s" fails. The finite check is needed because
    // from_chars also accepts "inf" and "nan".
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

// The rest of the line after the command word, for names that contain spaces.
std::string RestAfterWord(const std::string& line, const std::string& word) {
    // The word is the first on its line, so find meets it before any repeat in the name. For
    // "click  Start Game" with two spaces, at is 5, begin is 7 and end is 16, which gives the 10
    // characters "Start Game".
    const std::size_t at = line.find(word) + word.size();
    const std::size_t begin = line.find_first_not_of(" \t", at);
    const std::size_t end = line.find_last_not_of(" \t\r");
    return begin == std::string::npos ? "" : line.substr(begin, end - begin + 1);
}

// The one-word key names of SDL, in lower case, besides single letters, digits and punctuation.
constexpr std::array<std::string_view, 21> NamedKeys = {
    "escape", "return",   "space",        "tab",         "backspace",  "delete", "insert",
    "home",   "end",      "up",           "down",        "left",       "right",  "pause",
    "menu",   "capslock", "numlockclear", "printscreen", "scrolllock", "help",   "power"};

// f1 to f24.
bool IsFunctionKey(const std::string& name) {
    // A lone "f" is left to the single-character case in IsKeyName. "f12" passes; "f0", "f25" and
    // "f1x" do not.
    if (name.size() < 2 || name[0] != 'f') return false;
    int number = 0;
    const char* end = name.data() + name.size();
    const auto result = std::from_chars(name.data() + 1, end, number);
    return result.ec == std::errc() && result.ptr == end && number >= 1 && number <= 24;
}

bool IsKeyName(const std::string& name) {
    if (name.size() == 1) {
        // The cast matters because isgraph and isupper are undefined for negative char values,
        // which bytes above 127 can be.
        const auto c = static_cast<unsigned char>(name[0]);
        return std::isgraph(c) && !std::isupper(c);
    }
    return std::find(NamedKeys.begin(), NamedKeys.end(), name) != NamedKeys.end() || IsFunctionKey(name);
}

// Reads the numbers after the command word; false when one is not a number.
bool ParseNumbers(const std::vector<std::string>& words, std::vector<double>& numbers) {
    for (std::size_t i = 1; i < words.size(); ++i) {
        // emplace_back adds the slot that ParseNumber fills, so word i lands in numbers[i - 1].
        // After a failure the vector holds a partial result.
        if (!ParseNumber(words[i], numbers.emplace_back())) return false;
    }
    return true;
}

// The pointer commands: wheel X Y NOTCHES and drag X1 Y1 X2 Y2 SECONDS.
ScriptCommand ParseMotion(const std::vector<std::string>& words, const std::string& file, int number) {
    const bool wheel = words.front() == "wheel";
    // Counts include the command word, so drag has 6 words and 5 numbers.
    const std::size_t count = wheel ? 4 : 6;
    std::vector<double> n;
    // The order of these tests matters: the count and the parse must both succeed before n[4]
    // exists to be read.
    if (words.size() != count || !ParseNumbers(words, n) || (!wheel && n[4] < 0)) {
        throw ScriptError(file, number,
                          wheel
                              ? "wheel expects three numbers X Y NOTCHES (screen pixels, notches)"
                              : "drag expects five numbers X1 Y1 X2 Y2 SECONDS (screen pixels, seconds of 0 "
                                "or more)");
    }
    ScriptCommand command;
    command.line = number;
    command.kind = wheel ? ScriptCommand::Kind::Wheel : ScriptCommand::Kind::Drag;
    // For example, "drag 10 20 110 20 0.5" starts at (10, 20), ends at (110, 20) and takes half a
    // second.
    command.point = {static_cast<float>(n[0]), static_cast<float>(n[1])};
    if (wheel) {
        command.notches = static_cast<float>(n[2]);
    } else {
        command.end = {static_cast<float>(n[2]), static_cast<float>(n[3])};
        command.seconds = n[4];
    }
    return command;
}

ScriptCommand ParseLine(const std::string& line, const std::vector<std::string>& words,
                        const std::string& file, int number) {
    using Kind = ScriptCommand::Kind;
    // Needs at least one word; Parse skips blank lines before calling.
    const std::string& verb = words.front();
    ScriptCommand command;
    command.line = number;
    // fail builds the error and leaves the throw to its caller, whereas expectCount throws by
    // itself. The count it takes includes the command word, hence 2 for wait with its one number.
    auto fail = [&](const std::string& reason) { return ScriptError(file, number, reason); };
    auto expectCount = [&](std::size_t count, const std::string& usage) {
        if (words.size() != count) throw fail(verb + " expects " + usage);
    };
    if (verb == "wait") {
        expectCount(2, "one number of seconds");
        if (!ParseNumber(words[1], command.seconds) || command.seconds < 0) {
            throw fail("wait needs a number of seconds of 0 or more, not " + Quote(words[1]));
        }
        // The limit itself is accepted; a longer wait is refused here rather than when the script
        // runs.
        if (command.seconds > InputScript::MaxWaitSeconds)
            throw fail("wait needs at most 86400 seconds (a day), not " + Quote(words[1]));
        command.kind = Kind::Wait;
    } else if (verb == "tap") {
        expectCount(3, "two numbers X Y (screen pixels)");
        double x = 0;
        double y = 0;
        if (!ParseNumber(words[1], x) || !ParseNumber(words[2], y)) {
            throw fail("tap needs two numbers, not " + Quote(words[1] + " " + words[2]));
        }
        // Compared as doubles, before the narrowing to float below. Negative coordinates within
        // the limit pass.
        if (std::fabs(x) > InputScript::MaxTapPixels || std::fabs(y) > InputScript::MaxTapPixels)
            throw fail("tap needs pixels within 1000000 of the origin, not " +
                       Quote(words[1] + " " + words[2]));
        command.kind = Kind::Tap;
        command.point = {static_cast<float>(x), static_cast<float>(y)};
    } else if (verb == "click" || verb == "key") {
        if (words.size() < 2) throw fail(verb + " expects a name");
        command.kind = verb == "click" ? Kind::Click : Kind::Key;
        // A click takes the rest of the line with its inner spaces, so "click New Game" looks for
        // "New Game", while a key is a single word.
        command.name = verb == "click" ? RestAfterWord(line, verb) : words[1];
        if (verb == "key" && words.size() != 2) throw fail("key expects one key name");
        if (verb == "key" && !IsKeyName(command.name))
            throw fail("unknown key " + Quote(command.name) +
                       " (keys go by their lower-case SDL names: a, 7, escape, return, space, up, f1, ...)");
    } else if (verb == "screenshot") {
        command.kind = Kind::Screenshot;
        command.name = RestAfterWord(line, verb);
        if (command.name.empty()) throw fail("screenshot expects a file name");
    } else if (verb == "wheel" || verb == "drag") {
        // ParseMotion builds its own command, line number included, so the one started above is
        // dropped.
        return ParseMotion(words, file, number);
    } else if (verb == "pause" || verb == "resume" || verb == "quit") {
        expectCount(1, "nothing after it");
        command.kind = verb == "pause" ? Kind::Pause : verb == "resume" ? Kind::Resume : Kind::Quit;
    } else {
        throw fail("unknown command " + Quote(verb) +
                   " (expected wait, tap, click, key, wheel, drag, pause, resume, quit or screenshot)");
    }
    return command;
}

} // namespace

// Gives messages such as "demo.txt:3: key expects one key name".
ScriptError::ScriptError(const std::string& file, int line, const std::string& reason)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason) {}

// For failures of the file as a whole, where no line can be named.
ScriptError::ScriptError(const std::string& file, const std::string& reason)
    : std::runtime_error(file + ": " + reason) {}

InputScript InputScript::Parse(const std::string& text, const std::string& fileName) {
    InputScript script;
    script._fileName = fileName;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in the file.
        ++number;
        const std::vector<std::string> words = Words(line);
        // A comment may be indented, but must fill its line: in "wait 1 # pause" the extra words
        // break the count and throw.
        if (words.empty() || words.front().starts_with('#')) continue;
        script._commands.push_back(ParseLine(line, words, fileName, number));
    }
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    // Taking an error code keeps is_directory from throwing; a missing path gives false and goes
    // on to the read below.
    std::error_code ec;
    // Opening a folder succeeds and would read as an empty script.
    if (std::filesystem::is_directory(file, ec))
        throw ScriptError(file.string(), "is a folder, not an input script");
    std::optional<std::vector<std::uint8_t>> bytes;
    // Read failures are rethrown as ScriptError, so callers see the same type as for a bad line.
    try {
        bytes = ReadWholeFile(file, MaxFileBytes);
    } catch (const std::exception& error) { // not a regular file, unreadable, too large
        throw ScriptError(file.string(), std::string("cannot read the input script: ") + error.what());
    }
    // An empty optional, unlike an exception, is reported as a file that does not exist.
    if (!bytes) throw ScriptError(file.string(), "cannot read the input script: No such file or directory");
    return Parse(std::string(bytes->begin(), bytes->end()), file.string());
}

} // namespace Engine
