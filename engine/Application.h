#pragma once

#include "engine/Backend.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/World.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class MonotonicClock;
class WallClock;

// How the application starts.
struct ApplicationSettings {
    int width = 540; // screen size in pixels
    int height = 960;
    double firstFrameDuration = 1.0 / 60; // the frame duration reported in the first frame
    std::uint64_t seed = 0;               // the run's random seed (--seed), for whoever draws
    std::string title;                    // the window's title
    std::string appName;                  // the program's name where the desktop lists it
    std::string icon;                     // resource path of the window icon; empty for none
};

// When a run stops by itself.
struct RunLimits {
    std::optional<std::uint64_t> frames; // run this many frames
    std::optional<double> seconds;       // run the frames that begin before this game time
    std::function<bool()> stop;          // checked before each frame: true ends the run
};

// The running game: scenes, frame loop, time, routines, tweens and the backend. One exists at a
// time; while it lives, the static helpers (GameObject::Create, SceneManager, Time, Input,
// Tweens, WallClock::Current and MonotonicClock::Current for a backend with virtual clocks) reach it.
//
// One frame: posted actions, input (and pause/quit requests), interface clicks, Start, Update,
// routines, tweens, queued destruction, scene loads, render and present, then pacing to the
// target frame rate.
class Application {
public:
    explicit Application(std::unique_ptr<Backend> backend, ApplicationSettings settings = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running application; throws std::logic_error when none runs.
    static Application& Current();
    // Whether an application runs.
    static bool Exists();

    // Sets the scenes by build position.
    void SetBuildList(std::vector<SceneEntry> scenes) { _world.SetBuildList(std::move(scenes)); }
    // Opens the backend and builds the scene at position 0; false with a message on failure.
    bool Open(std::string& error);
    // Runs one frame.
    void Frame();
    // Runs frames until quit is requested or a limit is reached, then quits (notifications,
    // teardown, backend closed).
    void Run(const RunLimits& limits = {});
    // Runs frames until quit is requested or a limit is reached, and leaves the application
    // running, so that the caller can look at the scenes before Shutdown.
    void RunFrames(const RunLimits& limits = {});
    // Asks the application to quit at the end of this frame.
    void Quit() { _quitRequested = true; }
    [[nodiscard]] bool QuitRequested() const { return _quitRequested; }
    // Sends the quit notification, destroys every scene and closes the backend (once).
    void Shutdown();

    // Runs an action on the main thread at the start of the next frame; callable from any thread.
    void Post(std::function<void()> action);
    // Runs the actions posted so far, as the start of a frame does (those they post wait for the
    // next call); for work that must still finish after the last frame, such as a save at quit.
    void RunPostedActions();

    // Frame pacing: frames per second to aim for (<= 0: as fast as possible) and vertical sync
    // (0: off, n: wait for n display refreshes per frame).
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    [[nodiscard]] int TargetFrameRate() const { return _targetFrameRate; }
    void SetVSyncCount(int count) { _vSyncCount = count; }
    [[nodiscard]] int VSyncCount() const { return _vSyncCount; }
    // Whether the application is in the background (between pause and resume).
    [[nodiscard]] bool IsPaused() const { return _paused; }
    // The run's random seed, for the game's random source.
    [[nodiscard]] std::uint64_t Seed() const { return _settings.seed; }

    [[nodiscard]] Backend& GetBackend() const { return *_backend; }
    [[nodiscard]] World& GetWorld() { return _world; }
    [[nodiscard]] RoutineScheduler& Routines() { return _routines; }
    [[nodiscard]] Tweener& GetTweener() { return _tweener; }

private:
    void HandleEvents(const BackendEvents& events);

    ApplicationSettings _settings;
    std::unique_ptr<Backend> _backend;
    World _world;
    RoutineScheduler _routines;
    Tweener _tweener;
    World* _previousWorld = nullptr;
    RoutineScheduler* _previousRoutines = nullptr;
    Tweener* _previousTweener = nullptr;
    WallClock* _previousClock = nullptr;
    MonotonicClock* _previousMonotonic = nullptr;
    std::mutex _postMutex;
    std::vector<std::function<void()>> _posted;
    RenderScene _renderScene;
    double _lastFrameDuration;
    int _targetFrameRate = -1;
    int _vSyncCount = 1;
    bool _opened = false;
    bool _shutDown = false;
    bool _quitRequested = false;
    bool _paused = false;
    bool _firstFrame = true;
};

} // namespace Engine
