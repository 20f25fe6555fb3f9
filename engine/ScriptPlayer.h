#pragma once

#include "engine/Backend.h"
#include "engine/InputScript.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Plays an input script into Input frame by frame, for any backend: a press lasts one frame
// (its release comes at the start of the next), a drag moves the held pointer a step each frame
// and releases it at its end, a wheel turn lasts one frame, waits count game time, pause, resume and quit
// become backend requests, and screenshot commands are handed back for the backend to take.
class ScriptPlayer {
public:
    // Plays this script from the next poll on.
    void SetScript(InputScript script);
    // The screen size the script's tap points are meant for; on a screen of another size (a
    // window that was resized or shrunk to the desktop) they are scaled to it. Unset: as given.
    void SetScriptScreen(int width, int height);
    // Whether a script was set.
    [[nodiscard]] bool HasScript() const { return _script.has_value(); }
    // The script's file name (empty without a script).
    [[nodiscard]] const std::string& FileName() const;
    // Whether the script (if any) has run all its commands and released what it pressed.
    [[nodiscard]] bool Finished() const;

    // Feeds this frame's scripted input (call after Input::BeginFrame); requests go to events,
    // screenshot commands reached in this frame to screenshots. Throws ScriptError for a click
    // on an object that is not there.
    void Poll(BackendEvents& events, std::vector<ScriptCommand>& screenshots);

private:
    bool Run(const ScriptCommand& command, BackendEvents& events, std::vector<ScriptCommand>& screenshots);
    [[nodiscard]] Vector2 CentreOf(const ScriptCommand& command) const;
    [[nodiscard]] Vector2 OnScreen(Vector2 point) const;
    void StepDrag();

    struct Drag {
        Vector2 from;
        Vector2 to;
        double start = 0;   // game time of the press
        double seconds = 0; // how long the move takes
    };

    std::optional<InputScript> _script;
    std::size_t _next = 0;
    std::optional<double> _waitEnd;
    bool _releasePointer = false;
    std::optional<Drag> _drag;
    std::string _releaseKey;
    int _scriptWidth = 0;
    int _scriptHeight = 0;
};

} // namespace Engine
