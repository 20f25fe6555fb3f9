/*
 * Drives the game loop over one world, routine scheduler, tweener and backend, which the
 * constructor installs process-wide while keeping the former ones for the destructor to put back.
 * Open brings up the backend before it loads the first scene; Run then repeats Frame until a quit
 * request or a limit and shuts down. Work from other threads enters through Post, whose
 * mutex-guarded queue is emptied at the start of a frame.
 */
#include "engine/Application.h"

#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/LayoutGroup.h"
#include "engine/MonotonicClock.h"
#include "engine/ParticleSystem.h"
#include "engine/Screen.h"
#include "engine/ScrollView.h"
#include "engine/Time.h"
#include "engine/WallClock.h"

#include <stdexcept>

namespace Engine {
namespace {

Application* currentApplication = nullptr;

} // namespace

Application::Application(std::unique_ptr<Backend> backend, ApplicationSettings settings)
    : _settings(settings), _backend(std::move(backend)), _lastFrameDuration(settings.firstFrameDuration) {
    // Thrown before anything is installed; a throwing constructor skips the destructor, so the
    // running application's pointers stay as they are.
    if (currentApplication) throw std::logic_error("only one engine application may run at a time");
    currentApplication = this;
    _previousWorld = World::Install(&_world);
    _previousRoutines = RoutineScheduler::Install(&_routines);
    _previousTweener = Tweener::Install(&_tweener);
    _previousClock = WallClock::Install(_backend->Clock());
    _previousMonotonic = MonotonicClock::Install(_backend->Monotonic());
    Screen::SetSize(settings.width, settings.height);
    Screen::ResetSafeArea();
    Input::Reset();
    EventSystem::Reset();
    ParticleSystem::Seed(settings.seed);
    Time::_gameTime = 0;
    Time::_deltaTime = static_cast<float>(settings.firstFrameDuration);
    Time::_frameCount = 0;
}

Application::~Application() {
    try {
        // Runs before the former world and clocks return, so code called during teardown still
        // reaches this application's own.
        Shutdown();
    } catch (...) { // NOLINT: a failing teardown must not escape a destructor; members free the rest
    }
    MonotonicClock::Install(_previousMonotonic);
    WallClock::Install(_previousClock);
    Tweener::Install(_previousTweener);
    RoutineScheduler::Install(_previousRoutines);
    World::Install(_previousWorld);
    currentApplication = nullptr;
}

Application& Application::Current() {
    if (!currentApplication) throw std::logic_error("no engine application is running");
    return *currentApplication;
}

bool Application::Exists() {
    return currentApplication != nullptr;
}

bool Application::Open(std::string& error) {
    WindowSettings window;
    window.width = _settings.width;
    window.height = _settings.height;
    window.title = _settings.title;
    window.appName = _settings.appName;
    window.icon = _settings.icon;
    if (!_backend->Open(window, error)) return false;
    _opened = true;
    if (!_world.BuildList().empty()) _world.LoadNow(0);
    return true;
}

void Application::Frame() {
    // The first frame keeps game time 0 and frame count 0 from the constructor; later frames
    // advance by what the previous WaitForNextFrame returned.
    if (!_firstFrame) {
        Time::_deltaTime = static_cast<float>(_lastFrameDuration);
        Time::_gameTime += _lastFrameDuration;
        ++Time::_frameCount;
    }
    _firstFrame = false;
    RunPostedActions();
    Input::BeginFrame();
    BackendEvents events;
    _backend->PollEvents(events);
    HandleEvents(events);
    EventSystem::ProcessPointer();
    _world.RunStarts();
    _world.RunUpdates();
    _routines.ResumeDue(Time::FrameCount(), Time::GameTime());
    _tweener.Step(Time::FrameCount(), Time::DeltaTime());
    _world.ProcessDestroyQueue();
    _world.ProcessSceneLoads();
    // Layout last, so that what is drawn (and pressed next frame) has this frame's changes.
    LayoutGroup::ApplyAll();
    ScrollView::ClampAll();
    // Kept between frames: a steady frame allocates nothing.
    _world.LoadedScenes(_renderScene.scenes);
    _renderScene.camera = Camera::Main();
    _renderScene.width = Screen::Width();
    _renderScene.height = Screen::Height();
    _renderScene.frame = Time::FrameCount();
    _backend->Render(_renderScene);
    _backend->Present();
    _lastFrameDuration = _backend->WaitForNextFrame(_targetFrameRate, _vSyncCount);
}

void Application::Run(const RunLimits& limits) {
    RunFrames(limits);
    Shutdown();
}

void Application::RunFrames(const RunLimits& limits) {
    while (!_quitRequested) {
        // The frame count starts at 0, so after one frame it reads 0 and framesRun is 1; a limit
        // of 2 runs frames 0 and 1.
        const std::uint64_t framesRun = _firstFrame ? 0 : Time::FrameCount() + 1;
        if (limits.frames && framesRun >= *limits.frames) break;
        const double nextStart = _firstFrame ? 0 : Time::GameTime() + _lastFrameDuration;
        // With frames of 0.25 s and a limit of 0.5, frames begin at 0 and 0.25. The slack stops a
        // sum that rounds to just below the limit from adding one more.
        if (limits.seconds && nextStart + 1e-9 >= *limits.seconds) break;
        if (limits.stop && limits.stop()) break;
        Frame();
    }
}

void Application::Shutdown() {
    if (_shutDown) return;
    // Set before the teardown, so a quit handler that calls Shutdown again returns at once.
    _shutDown = true;
    _world.BroadcastQuit();
    _world.DestroyAllScenes();
    if (_opened) _backend->Close();
}

void Application::Post(std::function<void()> action) {
    const std::lock_guard lock(_postMutex);
    _posted.push_back(std::move(action));
}

void Application::RunPostedActions() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(_postMutex);
        // Taking the whole batch out lets the actions run without the lock; one that calls Post
        // would otherwise deadlock on this non-recursive mutex.
        due.swap(_posted);
    }
    for (auto& action : due) action();
}

void Application::HandleEvents(const BackendEvents& events) {
    for (const bool paused : events.pauseChanges) {
        // Set before the broadcast, so handlers that ask IsPaused see the new state.
        _paused = paused;
        _world.BroadcastPause(paused);
    }
    if (events.quit) _quitRequested = true;
}

} // namespace Engine
