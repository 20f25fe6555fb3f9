// The battle's per-frame and per-hit costs: a hit on a live enemy, one frame of the passive damage
// clock (with the machine's wall clock and with the headless one), and the first Init after loading a
// late save, which scales the health from level 0 in one step.
#include "battle/DamageDealer.h"
#include "battle/EnemyHealth.h"
#include "battle/PeriodicDamage.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/WallClock.h"
#include "engine/backend/headless/HeadlessBackend.h"

#include <benchmark/benchmark.h>

#include <memory>

using Engine::GameObject;
using Idle::Game::EnemyHealth;
using Idle::Game::ScientificNotation;

namespace {

std::unique_ptr<Engine::Application> MakeApplication() {
    auto app = std::make_unique<Engine::Application>(std::make_unique<Engine::HeadlessBackend>(0.1));
    app->Frame();
    return app;
}

// Shows an enemy at level and lets the show delay pass.
void ShowOpen(Engine::Application& app, EnemyHealth& health, int level) {
    health.Init(level, 1, false);
    for (int i = 0; i < 3; ++i) app.Frame();
}

void GetDamageOnLiveEnemy(benchmark::State& state) {
    const auto app = MakeApplication();
    auto& health = GameObject::Create("Health").AddComponent<EnemyHealth>();
    health.OnChange.Add([](ScientificNotation value) { benchmark::DoNotOptimize(value); }); // the display
    constexpr int Level = 5000;
    ShowOpen(*app, health, Level);
    // A millionth of the health per hit: every hit really subtracts, and a million hits would kill.
    const ScientificNotation hit = health.Value() * 1e-6;
    int hits = 0;
    for (auto _ : state) {
        health.GetDamage(hit);
        if (++hits == 900'000) {
            state.PauseTiming();
            ShowOpen(*app, health, Level);
            hits = 0;
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(health.Value());
}
BENCHMARK(GetDamageOnLiveEnemy);

// One frame's work of the passive damage clock, ticking once per second into a live enemy.
void PeriodicDamageFrame(benchmark::State& state, bool systemClock) {
    const auto app = MakeApplication();
    Engine::SystemWallClock machine;
    std::unique_ptr<Engine::ScopedWallClock> use;
    if (systemClock) use = std::make_unique<Engine::ScopedWallClock>(machine);
    GameObject& battle = GameObject::Create("Battle");
    battle.SetActive(false);
    auto& health = battle.AddComponent<EnemyHealth>();
    auto& periodic = battle.AddComponent<Idle::Game::PeriodicDamage>();
    periodic.fields.range = 1;
    battle.AddComponent<Idle::Game::DamageDealer>().fields = {&health, &periodic};
    battle.SetActive(true);
    ShowOpen(*app, health, 5000);
    for (auto _ : state) periodic.Update();
    benchmark::DoNotOptimize(health.Value());
}
BENCHMARK_CAPTURE(PeriodicDamageFrame, SystemClock, true);
BENCHMARK_CAPTURE(PeriodicDamageFrame, HeadlessClock, false);

void InitFromLevelZeroToAMillion(benchmark::State& state) {
    const auto app = MakeApplication();
    for (auto _ : state) {
        state.PauseTiming();
        GameObject& holder = GameObject::Create("Health");
        auto& health = holder.AddComponent<EnemyHealth>();
        state.ResumeTiming();
        health.Init(1'000'000, 1, false);
        benchmark::DoNotOptimize(health.Value());
        state.PauseTiming();
        Engine::Destroy(holder);
        app->Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(InitFromLevelZeroToAMillion)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
