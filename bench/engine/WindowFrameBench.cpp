#include "bench/engine/WindowBenchSupport.h"
#include "content/ListPreview.h"
#include "content/Scenes.h"
#include "content/TextPreview.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "tests/support/CountingNew.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The engine demo alone: the game's start scene needs the preferences and cloud services of the app.
std::vector<Engine::SceneEntry> DemoOnly() {
    return {Idle::Content::BuildList().at(Idle::Content::DemoSceneIndex)};
}

// Scenes in the window backend at 540 x 960, unpaced, from the first of a build list (the demo by
// default); by default on SDL's dummy video driver with the software renderer (set
// SDL_VIDEODRIVER and SDL_RENDER_DRIVER to measure others).
std::unique_ptr<Engine::Application> OpenDemo(Engine::SdlBackend*& backend, std::string& error,
                                              std::vector<Engine::SceneEntry> scenes = DemoOnly()) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto window = std::make_unique<Engine::SdlBackend>();
    backend = window.get();
    auto app = std::make_unique<Engine::Application>(std::move(window));
    app->SetBuildList(std::move(scenes));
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
    WindowBench::PushClick(270, 480);
}

// Opens scenes for a benchmark, or marks it skipped with the reason.
std::unique_ptr<Engine::Application> OpenFor(benchmark::State& state, Engine::SdlBackend*& backend,
                                             std::vector<Engine::SceneEntry> scenes = DemoOnly()) {
    std::string error;
    auto app = OpenDemo(backend, error, std::move(scenes));
    if (!app) state.SkipWithError(error.c_str());
    return app;
}

// Runs a step once per iteration and returns how long each took, in milliseconds.
template <class Step>
std::vector<double> Milliseconds(benchmark::State& state, Step step) {
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        step();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return ms;
}

using WindowBench::Median;

// The median frame time against the 2 ms goal, and the renderer measured.
void ReportFrames(benchmark::State& state, const std::vector<double>& ms, const Engine::SdlBackend& backend) {
    WindowBench::ReportFrames(state, ms, backend.RendererName());
}

// One whole frame of the demo (input, update, tweens, draw list, drawing, present), with the
// median of 1000 frames in milliseconds (goal: under 2 ms); with tapping when the argument is 1.
void DemoFrameInTheWindow(benchmark::State& state) {
    const bool tapping = state.range(0) == 1;
    Engine::SdlBackend* backend = nullptr;
    auto app = OpenFor(state, backend);
    if (!app) return;
    for (int i = 0; i < 30; ++i) app->Frame(); // textures and text made once
    double nextTap = 0;
    // Tapping only queues input for the frame, so it is timed with it.
    const std::vector<double> ms = Milliseconds(state, [&] {
        if (tapping) Tap(nextTap);
        app->Frame();
    });
    ReportFrames(state, ms, *backend);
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
    auto app = OpenFor(state, backend);
    if (!app) return;
    for (int i = 0; i < 30; ++i) app->Frame();
    const Engine::RenderScene scene{app->GetWorld().LoadedScenes(), Engine::Camera::Main(), 540, 960, 0};
    const std::vector<double> ms = Milliseconds(state, [&] {
        backend->Render(scene);
        backend->Present();
    });
    state.counters["median_ms"] = Median(ms);
}
BENCHMARK(DemoDrawingInTheWindow)->Iterations(1000)->Unit(benchmark::kMillisecond);

// A frame of the text preview (eight wrapped, fitted and cut texts) once its texts are cached, with
// the median of 1000 frames in milliseconds.
void TextPreviewFrameInTheWindow(benchmark::State& state) {
    Engine::SdlBackend* backend = nullptr;
    auto app = OpenFor(state, backend, {Idle::Content::TextPreviewEntry()});
    if (!app) return;
    for (int i = 0; i < 3; ++i) app->Frame();
    state.counters["median_ms"] = Median(Milliseconds(state, [&] { app->Frame(); }));
}
BENCHMARK(TextPreviewFrameInTheWindow)->Iterations(1000)->Unit(benchmark::kMillisecond);

// What a fitted label costs when its text changes: the layout of a long Russian text shrunk into
// a box with SDL_ttf's measures (the fonts already open), without rendering.
void FittingALongRussianTextWithSdlTtf(benchmark::State& state) {
    Engine::SdlBackend* backend = nullptr;
    auto app = OpenFor(state, backend, {Idle::Content::TextPreviewEntry()});
    if (!app) return;
    const std::string text = "Турели стреляют сами каждую секунду. Улучшайте их за монеты, чтобы наносить "
                             "больше урона, и покупайте катализаторы за гролы, чтобы усилить каждое касание.";
    const Engine::TextBox box{.width = 230, .height = 110, .pixelSize = 30, .minPixelSize = 10, .fit = true};
    Engine::TextMeasure& measure = backend->TextMetrics();
    for (auto _ : state) benchmark::DoNotOptimize(Engine::LayOutText(text, "", box, measure));
}
BENCHMARK(FittingALongRussianTextWithSdlTtf)->Unit(benchmark::kMicrosecond);

void PushMouse(Uint32 type, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 270;
    event.button.y = y;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = 270;
        event.motion.y = y;
        event.motion.state = SDL_BUTTON_LMASK;
    }
    SDL_PushEvent(&event);
}

// One whole frame of the 25-row list preview in the window backend (goal: median under 2 ms), still
// or with the pointer dragging it up and down 8 pixels a frame; with the allocations per frame.
void ListFrameInTheWindow(benchmark::State& state) {
    const bool scrolling = state.range(0) == 1;
    Engine::SdlBackend* backend = nullptr;
    auto app = OpenFor(state, backend, {Idle::Content::ListPreviewEntry()});
    if (!app) return;
    // Once down and back so that every row's texts are made.
    PushMouse(SDL_MOUSEBUTTONDOWN, 850);
    int y = 850;
    int step = -8;
    auto move = [&] {
        if (y + step < 100 || y + step > 850) step = -step;
        y += step;
        PushMouse(SDL_MOUSEMOTION, y);
    };
    for (int i = 0; i < 400; ++i) {
        move();
        app->Frame();
    }
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(state.max_iterations));
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) {
        if (scrolling) move();
        const auto start = Clock::now();
        app->Frame();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(ms.size());
    ReportFrames(state, ms, *backend);
}
BENCHMARK(ListFrameInTheWindow)
    ->ArgName("scrolling")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
