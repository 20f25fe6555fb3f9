/*
 * Plays an input script by feeding its commands to Input as if a player had made them. Poll is
 * meant to run once per frame: it first completes what an earlier frame began, a pointer or key
 * release or a drag step, and otherwise runs commands until one uses up the frame. Pauses and quit
 * go out through the events, screenshots through their own list.
 */
#include "engine/ScriptPlayer.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Quote.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Engine {

// Starts the script from its first command and forgets a wait left half done.
void ScriptPlayer::SetScript(InputScript script) {
    _script = std::move(script);
    _next = 0;
    _waitEnd.reset();
}

void ScriptPlayer::SetScriptScreen(int width, int height) {
    _scriptWidth = width;
    _scriptHeight = height;
}

// Scales from the size the script was written for to the current one: with a 540x960 script on a
// 1080x1920 screen, (270, 480) becomes (540, 960). Without a script size, points pass unchanged.
Vector2 ScriptPlayer::OnScreen(Vector2 point) const {
    if (_scriptWidth <= 0 || _scriptHeight <= 0) return point;
    return {point.x * static_cast<float>(Screen::Width()) / static_cast<float>(_scriptWidth),
            point.y * static_cast<float>(Screen::Height()) / static_cast<float>(_scriptHeight)};
}

const std::string& ScriptPlayer::FileName() const {
    static const std::string none;
    return _script ? _script->FileName() : none;
}

// Reaching the last command is not enough: a press or drag it began must also have been released.
bool ScriptPlayer::Finished() const {
    return !_script ||
           (_next >= _script->Commands().size() && !_releasePointer && !_drag && _releaseKey.empty());
}

void ScriptPlayer::Poll(BackendEvents& events, std::vector<ScriptCommand>& screenshots) {
    // A press lasts one frame: the release comes in the next frame, before any new command.
    if (_releasePointer) {
        Input::ReleasePointer(Input::PointerPosition());
        _releasePointer = false;
        return;
    }
    if (!_releaseKey.empty()) {
        Input::ReleaseKey(_releaseKey);
        _releaseKey.clear();
        return;
    }
    if (_drag) {
        StepDrag();
        return;
    }
    if (!_script) return;
    const auto& commands = _script->Commands();
    // Run returns true just for a wait that is over, so the command after it still plays in the
    // same frame.
    while (_next < commands.size()) {
        if (!Run(commands[_next], events, screenshots)) return;
    }
}

// Carries out the next command; false when the frame's input is complete.
bool ScriptPlayer::Run(const ScriptCommand& command, BackendEvents& events,
                       std::vector<ScriptCommand>& screenshots) {
    using Kind = ScriptCommand::Kind;
    if (command.kind == Kind::Wait) {
        // The end time is fixed when the wait is first reached and kept over the following frames;
        // _next moves on only once it has passed. The small tolerance absorbs rounding in the
        // summed game time.
        if (!_waitEnd) _waitEnd = Time::GameTime() + command.seconds;
        if (Time::GameTime() + 1e-9 < *_waitEnd) return false;
        _waitEnd.reset();
        ++_next;
        return true;
    }
    ++_next;
    switch (command.kind) {
    case Kind::Tap:
    case Kind::Click:
        Input::PressPointer(command.kind == Kind::Tap ? OnScreen(command.point) : CentreOf(command));
        _releasePointer = true;
        return false;
    case Kind::Drag:
        Input::PressPointer(OnScreen(command.point));
        // Both ends are scaled now, so a later resize does not bend the drag.
        _drag = Drag{OnScreen(command.point), OnScreen(command.end), Time::GameTime(), command.seconds};
        return false;
    case Kind::Wheel:
        Input::MovePointer(OnScreen(command.point));
        Input::TurnWheel({0, command.notches});
        return false;
    case Kind::Key:
        Input::PressKey(command.name);
        _releaseKey = command.name;
        return false;
    case Kind::Pause:
    case Kind::Resume:
        events.pauseChanges.push_back(command.kind == Kind::Pause);
        return false;
    case Kind::Quit:
        events.quit = true;
        return false;
    case Kind::Screenshot:
        // The picture shows this frame; what follows in the script comes in the next one.
        screenshots.push_back(command);
        return false;
    case Kind::Wait:
        break;
    }
    return true;
}

// Moves the held pointer along the drag by game time; at its end, releases it there.
void ScriptPlayer::StepDrag() {
    const Drag& drag = *_drag;
    // A 2 second drag begun at game time 1 is at 0.25 when the time is 1.5. Zero seconds counts as
    // complete at the first step.
    const double done = drag.seconds > 0 ? (Time::GameTime() - drag.start) / drag.seconds : 1;
    if (done + 1e-9 >= 1) {
        // The release must precede the reset, because drag refers into _drag.
        Input::ReleasePointer(drag.to);
        _drag.reset();
        return;
    }
    const auto t = static_cast<float>(done);
    Input::MovePointer({Lerp(drag.from.x, drag.to.x, t), Lerp(drag.from.y, drag.to.y, t)});
}

// Looked up when the click runs, so the object must be active in that frame; otherwise the error
// names the script file and line.
Vector2 ScriptPlayer::CentreOf(const ScriptCommand& command) const {
    const GameObject* object = World::Current().FindActiveObject(command.name);
    const RectTransform* rect = object ? object->GetRectTransform() : nullptr;
    if (!rect)
        throw ScriptError(_script->FileName(), command.line,
                          "no active interface object named " + Quote(command.name));
    return rect->WorldRect().Center();
}

} // namespace Engine
