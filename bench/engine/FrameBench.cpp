#include "content/Scenes.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/backend/headless/HeadlessBackend.h"

#include <benchmark/benchmark.h>

#include <memory>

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

} // namespace

BENCHMARK_MAIN();
