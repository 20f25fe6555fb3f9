#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Engine {

HeadlessBackend::HeadlessBackend(double frameDuration, DateTime start, TimeSpan utcOffset)
    : _frameDuration(frameDuration), _clock(start, utcOffset), _clockStart(start) {}

void HeadlessBackend::SetScript(InputScript script) {
    _script = std::move(script);
    _next = 0;
    _waitEnd.reset();
}

bool HeadlessBackend::ScriptFinished() const {
    return !_script || (_next >= _script->Commands().size() && !_releasePointer && _releaseKey.empty());
}

bool HeadlessBackend::Open(const WindowSettings& settings, std::string& error) {
    if (settings.width <= 0 || settings.height <= 0) {
        error = "screen size must be positive";
        return false;
    }
    return true;
}

void HeadlessBackend::PollEvents(BackendEvents& events) {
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
    if (!_script) return;
    const auto& commands = _script->Commands();
    while (_next < commands.size()) {
        if (!RunCommand(commands[_next], events)) return;
    }
}

// Carries out the next command; false when the frame's input is complete.
bool HeadlessBackend::RunCommand(const ScriptCommand& command, BackendEvents& events) {
    using Kind = ScriptCommand::Kind;
    if (command.kind == Kind::Wait) {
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
        Input::PressPointer(command.kind == Kind::Tap ? command.point : CentreOf(command));
        _releasePointer = true;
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
    case Kind::Wait:
        break;
    }
    return true;
}

Vector2 HeadlessBackend::CentreOf(const ScriptCommand& command) const {
    const GameObject* object = World::Current().FindActiveObject(command.name);
    const RectTransform* rect = object ? object->GetRectTransform() : nullptr;
    if (!rect)
        throw ScriptError(_script->FileName(), command.line,
                          "no active interface object named '" + command.name + "'");
    return rect->WorldRect().Center();
}

void HeadlessBackend::Render(const RenderScene& scene) {
    (void)scene;
    ++_rendered;
}

bool HeadlessBackend::ReadPixels(PixelImage& image) {
    image = {};
    return false;
}

double HeadlessBackend::WaitForNextFrame(int targetFrameRate, int vSyncCount) {
    _targetFrameRate = targetFrameRate;
    _vSyncCount = vSyncCount;
    // Set from the frame count rather than adding a rounded step, so the clock does not drift.
    ++_framesWaited;
    _clock.Set(_clockStart + TimeSpan::FromSeconds(static_cast<double>(_framesWaited) * _frameDuration));
    return _frameDuration;
}

void HeadlessBackend::PlayClip(ObjectId source, const std::string& clip, bool loop, float volume) {
    _audio.push_back({AudioCall::Kind::Play, source, clip, loop, volume});
}

void HeadlessBackend::PlayOneShot(ObjectId source, const std::string& clip, float volume) {
    _audio.push_back({AudioCall::Kind::OneShot, source, clip, false, volume});
}

void HeadlessBackend::StopSource(ObjectId source) {
    _audio.push_back({AudioCall::Kind::Stop, source, "", false, 1});
}

} // namespace Engine
