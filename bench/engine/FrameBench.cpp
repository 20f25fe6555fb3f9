#include "content/ListPreview.h"
#include "content/Scenes.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/InputScript.h"
#include "tests/support/CountingNew.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

class Inert final : public Engine::Component {};

// Waits far longer than any benchmark runs.
class Sleeper final : public Engine::Component {
public:
    void Start() override { StartRoutine(Sleep()); }

private:
    Engine::Routine Sleep() {
        for (;;) co_await Engine::WaitSeconds{1e9};
    }
};

std::unique_ptr<Engine::Application> MakeApplication() {
    return std::make_unique<Engine::Application>(std::make_unique<Engine::HeadlessBackend>());
}

// One frame of a scene with 200 idle components, 20 waiting routines and 20 running tweens.
void FrameOfABusyScene(benchmark::State& state) {
    auto app = MakeApplication();
    for (int i = 0; i < 20; ++i) {
        Engine::GameObject& holder = Engine::GameObject::Create("Holder");
        for (int j = 0; j < 9; ++j) holder.AddComponent<Inert>();
        holder.AddComponent<Sleeper>();
        Engine::Tweens::RotateLocalAxisAdd(holder.GetTransform(), {720, 720, 720}, 20).SetLoops(-1);
    }
    app->Frame(); // Start runs, the routines begin to wait
    if (app->GetWorld().ComponentCount() != 200 || app->Routines().Count() != 20 ||
        app->GetTweener().Count() != 20) {
        state.SkipWithError("scene not as intended");
        return;
    }
    for (auto _ : state) app->Frame();
}
BENCHMARK(FrameOfABusyScene);

// One frame of the demo scene.
void FrameOfTheDemoScene(benchmark::State& state) {
    auto app = MakeApplication();
    app->SetBuildList({Idle::Content::BuildList().at(Idle::Content::DemoSceneIndex)});
    std::string error;
    if (!app->Open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) app->Frame();
}
BENCHMARK(FrameOfTheDemoScene);

// One frame of the 25-row list preview while a finger drags it up and down without a pause
// (goal: under 50 us), with the allocations per frame (goal: none once the list has moved).
void FrameOfTheScrollingList(benchmark::State& state) {
    auto owned = std::make_unique<Engine::HeadlessBackend>();
    Engine::HeadlessBackend* backend = owned.get();
    Engine::Application app{std::move(owned)};
    app.SetBuildList({Idle::Content::ListPreviewEntry()});
    std::string error;
    if (!app.Open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Long strokes, so that presses (one hit test each) are rare among the frames that scroll.
    std::string script;
    for (int i = 0; i < 500; ++i) script += "drag 270 200 270 800 10\ndrag 270 800 270 200 10\n";
    backend->SetScript(Engine::InputScript::Parse(script, "strokes"));
    for (int i = 0; i < 30; ++i) app.Frame();
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) app.Frame();
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                                                            static_cast<double>(state.iterations()));
    state.counters["goal_us"] = 50;
}
BENCHMARK(FrameOfTheScrollingList)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
