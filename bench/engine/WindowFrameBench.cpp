#include "content/Scenes.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "engine/backend/sdl/SdlBackend.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The demo in the window backend at 540 x 960, unpaced; by default on SDL's dummy video driver
// with the software renderer (set SDL_VIDEODRIVER and SDL_RENDER_DRIVER to measure others).
std::unique_ptr<Engine::Application> OpenDemo(Engine::SdlBackend*& backend, std::string& error) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto window = std::make_unique<Engine::SdlBackend>();
    backend = window.get();
    auto app = std::make_unique<Engine::Application>(std::move(window));
    // The demo alone: the game's start scene needs the preferences and cloud services of the app.
    app->SetBuildList({Idle::Content::BuildList().at(Idle::Content::DemoSceneIndex)});
    if (!app->Open(error)) return nullptr;
    app->SetTargetFrameRate(-1); // the demo asks for 300; measure the work, not the wait
    app->SetVSyncCount(0);
    return app;
}

// Taps the asteroid as a fast player would, about seven times a second of game time, so that
// several bursts of sparks fly at once.
void Tap(double& nextTap) {
    if (Engine::Time::GameTime() < nextTap) return;
    nextTap = Engine::Time::GameTime() + 0.15;
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 270;
    event.button.y = 480;
    SDL_PushEvent(&event);
    event.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&event);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// One whole frame of the demo (input, update, tweens, draw list, drawing, present), with the
// median of 1000 frames in milliseconds (goal: under 2 ms); with tapping when the argument is 1.
void DemoFrameInTheWindow(benchmark::State& state) {
    const bool tapping = state.range(0) == 1;
    Engine::SdlBackend* backend = nullptr;
    std::string error;
    auto app = OpenDemo(backend, error);
    if (!app) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 30; ++i) app->Frame(); // textures and text made once
    std::vector<double> ms;
    double nextTap = 0;
    for (auto _ : state) {
        if (tapping) Tap(nextTap);
        const auto start = Clock::now();
        app->Frame();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    state.counters["median_ms"] = Median(ms);
    state.counters["goal_ms"] = 2;
    state.counters["ratio"] = Median(ms) / 2;
    state.SetLabel(backend->RendererName());
}
BENCHMARK(DemoFrameInTheWindow)
    ->ArgName("tapping")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

// Drawing alone: the draw list of the demo drawn and presented.
void DemoDrawingInTheWindow(benchmark::State& state) {
    Engine::SdlBackend* backend = nullptr;
    std::string error;
    auto app = OpenDemo(backend, error);
    if (!app) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 30; ++i) app->Frame();
    const Engine::RenderScene scene{app->GetWorld().LoadedScenes(), Engine::Camera::Main(), 540, 960, 0};
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        backend->Render(scene);
        backend->Present();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    state.counters["median_ms"] = Median(ms);
}
BENCHMARK(DemoDrawingInTheWindow)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
