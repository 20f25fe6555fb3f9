/*
 * Turns the text of an input script into a list of commands, one per line. Load reads the file and
 * hands its text to Parse, which splits each line into words, skips blank lines and comments, and
 * lets ParseLine pick the command by its first word. Wheel and drag share ParseMotion, since both
 * are plain rows of numbers. The first bad line ends parsing with a ScriptError that names the
 * file and line, so no partial script is returned.
 */
#include "engine/backend/headless/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace Engine {
namespace {

// Splits at any whitespace, so the carriage return of a Windows line ending never becomes part of
// a word.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool ParseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole word must be a number: "1.5x" stops early and fails, and so does "+5", as
    // from_chars takes no plus sign. "inf" and "nan" do parse, so the finite check turns them
    // away.
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

// The rest of the line after the command word, for names that contain spaces.
std::string RestAfterWord(const std::string& line, const std::string& word) {
    // The first match is the command word itself, because only whitespace can come before it.
    const std::size_t at = line.find(word) + word.size();
    const std::size_t begin = line.find_first_not_of(" \t", at);
    const std::size_t end = line.find_last_not_of(" \t\r");
    // Inner spaces stay: "click Start  Game" gives "Start  Game". For "screenshot" followed by
    // just a carriage return, begin is 10 and end is 9, so the length is 0 and the name comes out
    // empty.
    return begin == std::string::npos ? "" : line.substr(begin, end - begin + 1);
}

// Reads the numbers after the command word; false when one is not a number.
bool ParseNumbers(const std::vector<std::string>& words, std::vector<double>& numbers) {
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (!ParseNumber(words[i], numbers.emplace_back())) return false;
    }
    return true;
}

// The pointer commands: wheel X Y NOTCHES and drag X1 Y1 X2 Y2 SECONDS.
ScriptCommand ParseMotion(const std::vector<std::string>& words, const std::string& file, int number) {
    const bool wheel = words.front() == "wheel";
    // Counts include the command word.
    const std::size_t count = wheel ? 4 : 6;
    std::vector<double> n;
    // The order matters: n[4] exists only once the word count is right and all numbers have been
    // read. A negative drag time is refused, while negative coordinates and notches pass.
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
    // For "drag 10 20 30 40 0.5", the point is (10, 20), the end is (30, 40) and the seconds are
    // 0.5.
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
    const std::string& verb = words.front();
    ScriptCommand command;
    command.line = number;
    // Returns the error instead of throwing it, so each throw stays visible where it happens.
    auto fail = [&](const std::string& reason) { return ScriptError(file, number, reason); };
    // The count includes the command word, so "wait 2" has two words.
    auto expectCount = [&](std::size_t count, const std::string& usage) {
        if (words.size() != count) throw fail(verb + " expects " + usage);
    };
    if (verb == "wait") {
        expectCount(2, "one number of seconds");
        // Zero is accepted; a negative or unreadable number is not.
        if (!ParseNumber(words[1], command.seconds) || command.seconds < 0) {
            throw fail("wait needs a number of seconds of 0 or more, not '" + words[1] + "'");
        }
        command.kind = Kind::Wait;
    } else if (verb == "tap") {
        expectCount(3, "two numbers X Y (screen pixels)");
        double x = 0;
        double y = 0;
        if (!ParseNumber(words[1], x) || !ParseNumber(words[2], y)) {
            throw fail("tap needs two numbers, not '" + words[1] + " " + words[2] + "'");
        }
        command.kind = Kind::Tap;
        command.point = {static_cast<float>(x), static_cast<float>(y)};
    } else if (verb == "click" || verb == "key") {
        // Guarantees that words[1] exists before the key branch below reads it.
        if (words.size() < 2) throw fail(verb + " expects a name");
        command.kind = verb == "click" ? Kind::Click : Kind::Key;
        // A click name is the rest of the line and may contain spaces, while a key name is a
        // single word: "key Left Shift" has three words and fails below.
        command.name = verb == "click" ? RestAfterWord(line, verb) : words[1];
        if (verb == "key" && words.size() != 2) throw fail("key expects one key name");
    } else if (verb == "screenshot") {
        command.kind = Kind::Screenshot;
        command.name = RestAfterWord(line, verb);
        if (command.name.empty()) throw fail("screenshot expects a file name");
    } else if (verb == "wheel" || verb == "drag") {
        return ParseMotion(words, file, number);
    } else if (verb == "pause" || verb == "resume" || verb == "quit") {
        expectCount(1, "nothing after it");
        command.kind = verb == "pause" ? Kind::Pause : verb == "resume" ? Kind::Resume : Kind::Quit;
    } else {
        throw fail("unknown command '" + verb +
                   "' (expected wait, tap, click, key, wheel, drag, pause, resume, quit or screenshot)");
    }
    return command;
}

} // namespace

// Gives messages such as "demo.txt:3: key expects one key name".
ScriptError::ScriptError(const std::string& file, int line, const std::string& reason)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason) {}

InputScript InputScript::Parse(const std::string& text, const std::string& fileName) {
    InputScript script;
    script._fileName = fileName;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank lines and comments are skipped, so errors show the line number an
        // editor shows.
        ++number;
        const std::vector<std::string> words = Words(line);
        // A comment needs its own line. In "click Play # now" the name becomes "Play # now", and
        // extra words after a tap break its word count.
        if (words.empty() || words.front().starts_with('#')) continue;
        script._commands.push_back(ParseLine(line, words, fileName, number));
    }
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptError(file.string(), 0, "cannot read the input script");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

} // namespace Engine
