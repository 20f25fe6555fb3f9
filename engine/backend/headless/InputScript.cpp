#include "engine/backend/headless/InputScript.h"

#include "engine/AtomicFile.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <sstream>

namespace Engine {
namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool ParseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

// The rest of the line after the command word, for names that contain spaces.
std::string RestAfterWord(const std::string& line, const std::string& word) {
    const std::size_t at = line.find(word) + word.size();
    const std::size_t begin = line.find_first_not_of(" \t", at);
    const std::size_t end = line.find_last_not_of(" \t\r");
    return begin == std::string::npos ? "" : line.substr(begin, end - begin + 1);
}

ScriptCommand ParseLine(const std::string& line, const std::vector<std::string>& words,
                        const std::string& file, int number) {
    using Kind = ScriptCommand::Kind;
    const std::string& verb = words.front();
    ScriptCommand command;
    command.line = number;
    auto fail = [&](const std::string& reason) { return ScriptError(file, number, reason); };
    auto expectCount = [&](std::size_t count, const std::string& usage) {
        if (words.size() != count) throw fail(verb + " expects " + usage);
    };
    if (verb == "wait") {
        expectCount(2, "one number of seconds");
        if (!ParseNumber(words[1], command.seconds) || command.seconds < 0) {
            throw fail("wait needs a number of seconds of 0 or more, not '" + words[1] + "'");
        }
        if (command.seconds > InputScript::MaxWaitSeconds)
            throw fail("wait needs at most 86400 seconds (a day), not '" + words[1] + "'");
        command.kind = Kind::Wait;
    } else if (verb == "tap") {
        expectCount(3, "two numbers X Y (screen pixels)");
        double x = 0;
        double y = 0;
        if (!ParseNumber(words[1], x) || !ParseNumber(words[2], y)) {
            throw fail("tap needs two numbers, not '" + words[1] + " " + words[2] + "'");
        }
        if (std::fabs(x) > InputScript::MaxTapPixels || std::fabs(y) > InputScript::MaxTapPixels)
            throw fail("tap needs pixels within 1000000 of the origin, not '" + words[1] + " " + words[2] +
                       "'");
        command.kind = Kind::Tap;
        command.point = {static_cast<float>(x), static_cast<float>(y)};
    } else if (verb == "click" || verb == "key") {
        if (words.size() < 2) throw fail(verb + " expects a name");
        command.kind = verb == "click" ? Kind::Click : Kind::Key;
        command.name = verb == "click" ? RestAfterWord(line, verb) : words[1];
        if (verb == "key" && words.size() != 2) throw fail("key expects one key name");
    } else if (verb == "screenshot") {
        command.kind = Kind::Screenshot;
        command.name = RestAfterWord(line, verb);
        if (command.name.empty()) throw fail("screenshot expects a file name");
    } else if (verb == "pause" || verb == "resume" || verb == "quit") {
        expectCount(1, "nothing after it");
        command.kind = verb == "pause" ? Kind::Pause : verb == "resume" ? Kind::Resume : Kind::Quit;
    } else {
        throw fail("unknown command '" + verb +
                   "' (expected wait, tap, click, key, pause, resume, quit or screenshot)");
    }
    return command;
}

} // namespace

ScriptError::ScriptError(const std::string& file, int line, const std::string& reason)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason) {}

InputScript InputScript::Parse(const std::string& text, const std::string& fileName) {
    InputScript script;
    script._fileName = fileName;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::vector<std::string> words = Words(line);
        if (words.empty() || words.front().starts_with('#')) continue;
        script._commands.push_back(ParseLine(line, words, fileName, number));
    }
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = ReadWholeFile(file, MaxFileBytes);
    } catch (const std::exception& error) { // not a regular file, too large, unreadable
        throw ScriptError(file.string(), 0, std::string("cannot read the input script: ") + error.what());
    }
    if (!bytes) throw ScriptError(file.string(), 0, "cannot read the input script");
    return Parse(std::string(bytes->begin(), bytes->end()), file.string());
}

} // namespace Engine
