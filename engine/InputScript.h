#pragma once

#include "engine/Math.h"

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

// A line of an input script that cannot be understood or carried out; what() names the file,
// the line and the reason ("demo.txt:3: tap needs two numbers").
class ScriptError : public std::runtime_error {
public:
    ScriptError(const std::string& file, int line, const std::string& reason);
    // A script that cannot be read at all: "FILE: REASON".
    ScriptError(const std::string& file, const std::string& reason);
};

// One command of an input script.
struct ScriptCommand {
    enum class Kind { Wait, Tap, Click, Key, Pause, Resume, Quit, Screenshot, Wheel, Drag };
    Kind kind = Kind::Wait;
    double seconds = 0; // Wait; Drag: how long the pointer takes from point to end
    Vector2 point;      // Tap, Wheel, Drag's start, in screen pixels (origin at the lower left)
    Vector2 end;        // Drag: where the pointer is released
    float notches = 0;  // Wheel: notches turned, above 0 away from the player (scrolls up)
    std::string name;   // Click: object name; Key: key name; Screenshot: PNG file to write
    int line = 0;
};

// A scripted session, one command per line:
//   wait SECONDS   tap X Y   click NAME   key NAME   pause   resume   quit   screenshot FILE
//   wheel X Y NOTCHES   drag X1 Y1 X2 Y2 SECONDS
// Blank lines and lines starting with # are ignored. A screenshot file is relative to the
// working folder; backends without pixels skip it with a note.
class InputScript {
public:
    // Longest wait a script may ask for: a day of game time (longer ones would never end).
    static constexpr double MaxWaitSeconds = 86'400;
    // Largest distance of a tap from the screen's origin, in pixels.
    static constexpr double MaxTapPixels = 1'000'000;
    // Largest script file read.
    static constexpr std::size_t MaxFileBytes = 64 * 1024 * 1024;

    // Parses script text; throws ScriptError at the first line it cannot understand.
    static InputScript Parse(const std::string& text, const std::string& fileName);
    // Reads and parses a script file; throws ScriptError when it cannot be read or understood, is
    // not a regular file or is larger than MaxFileBytes.
    static InputScript Load(const std::filesystem::path& file);

    [[nodiscard]] const std::string& FileName() const { return _fileName; }
    [[nodiscard]] const std::vector<ScriptCommand>& Commands() const { return _commands; }

private:
    std::string _fileName;
    std::vector<ScriptCommand> _commands;
};

} // namespace Engine
