// The battle's per-frame and per-hit costs: a hit on a live enemy, one frame of the passive damage
// clock (with the machine's wall clock, where a frame rarely ticks, and with the headless one moved on
// a period per frame, so that every frame ticks and deals damage), and the first Init after loading a
// late save, which scales the health from level 0 in one step.
#include "battle/DamageDealer.h"
#include "battle/EnemyHealth.h"
#include "battle/IDamageReporter.h"
#include "battle/PeriodicDamage.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/MonotonicClock.h"
#include "engine/backend/headless/HeadlessBackend.h"

#include <benchmark/benchmark.h>

#include <cstdint>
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

// A turret row of a fixed damage per second, for the passive damage to sum.
class FixedTurret final : public Idle::Game::IDamageReporter {
public:
    void Report(ScientificNotation perSecond) { OnChangeDamage.Raise(ScientificNotation(), perSecond); }
};

// Hits that a millionth of the health each cannot kill before the enemy is shown again.
constexpr int HitsPerEnemy = 900'000;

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
        if (++hits == HitsPerEnemy) {
            state.PauseTiming();
            ShowOpen(*app, health, Level);
            hits = 0;
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(health.Value());
}
BENCHMARK(GetDamageOnLiveEnemy);

// One frame's work of the passive damage clock, ticking once per second into a live enemy. With the
// headless clock each frame moves it on by the period, so every frame ticks and deals a millionth of the
// health; with the machine's clock a frame mostly only compares times.
void PeriodicDamageFrame(benchmark::State& state, bool systemClock) {
    const auto app = MakeApplication();
    auto& headless = static_cast<Engine::HeadlessBackend&>(app->GetBackend());
    Engine::SystemMonotonicClock machine;
    std::unique_ptr<Engine::ScopedMonotonicClock> use;
    if (systemClock) use = std::make_unique<Engine::ScopedMonotonicClock>(machine);
    GameObject& battle = GameObject::Create("Battle");
    battle.SetActive(false);
    auto& health = battle.AddComponent<EnemyHealth>();
    auto& periodic = battle.AddComponent<Idle::Game::PeriodicDamage>();
    periodic.fields.range = 1;
    auto& dealer = battle.AddComponent<Idle::Game::DamageDealer>();
    dealer.fields = {&health, &periodic};
    battle.SetActive(true);
    constexpr int Level = 5000;
    ShowOpen(*app, health, Level);
    FixedTurret turret;
    dealer.Init({&turret});
    turret.Report(health.Value() * 1e-6);
    int ticks = 0;
    std::int64_t allTicks = 0;
    health.OnChange.Add([&](ScientificNotation) {
        ++ticks;
        ++allTicks;
    });
    const Engine::TimeSpan period = Engine::TimeSpan::FromSeconds(periodic.Range());
    for (auto _ : state) {
        if (!systemClock) headless.GetMonotonicClock().Advance(period);
        periodic.Update();
        if (ticks >= HitsPerEnemy) {
            state.PauseTiming();
            ShowOpen(*app, health, Level);
            ticks = 0;
            state.ResumeTiming();
        }
    }
    state.counters["ticks/frame"] =
        benchmark::Counter(static_cast<double>(allTicks), benchmark::Counter::kAvgIterations);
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
