#include "bench/engine/WindowBenchSupport.h"
#include "bench/BenchDataFolder.h"
#include "content/Scenes.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "game/GameSceneInitializer.h"
#include "services/Singleton.h"
#include "state/AesEncryption.h"
#include "state/AndroidGPS.h"
#include "state/CipherSettings.h"
#include "state/SavedGame.h"
#include "ui/DamageNumbers.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Engine::World;

// The game as a player starts it, offline, in the window backend at 540 x 960 unpaced, on SDL's
// dummy video driver with the software renderer unless SDL_VIDEODRIVER and SDL_RENDER_DRIVER say
// otherwise; the save stands at level 199, whose enemy lasts for tens of thousands of taps, with
// every turret bought once when asked (all 25 then stand on the field and fire at each tick).
struct RunningGame {
    BenchDataFolder data;
    std::unique_ptr<Engine::Preferences> prefs;
    std::unique_ptr<Engine::Application> app;
    Engine::SdlBackend* backend = nullptr;

    bool Open(std::string& error, bool turrets) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        AesEncryption::Configure(Engine::Resources::Root() / CipherSettings::RelativePath);
        prefs = std::make_unique<Engine::Preferences>(data.Path() / Engine::Preferences::FileName);
        Engine::Preferences::Install(prefs.get());
        VeskoLibrary::GPS::AndroidGPS::Install(nullptr);
        Singleton<>::ResetQuittingForNewRun();
        auto document = Idle::Game::SavedGame::CreateStartSavedData();
        document.Level = {198, 199};
        for (int i = 1; turrets && i <= 25; ++i)
            document.Armament.ListItemWeapon.push_back({"Turret" + std::to_string(i), 1, i % 4});
        if (!Idle::Game::SavedGame().Save(document, false)) {
            error = "the save could not be stored";
            return false;
        }
        auto window = std::make_unique<Engine::SdlBackend>();
        backend = window.get();
        app = std::make_unique<Engine::Application>(std::move(window));
        app->SetBuildList(Idle::Content::BuildList());
        if (!app->Open(error)) return false;
        app->SetTargetFrameRate(-1); // measure the work, not the wait
        app->SetVSyncCount(0);
        // Through the logo screen, which takes its seconds of real time.
        const auto giveUp = Clock::now() + std::chrono::seconds(15);
        while (World::Current().FindObjectsOfType<Idle::Game::GameSceneInitializer>().empty() &&
               Clock::now() < giveUp)
            app->Frame();
        app->SetTargetFrameRate(-1); // the logo screen asked for 300 again
        return true;
    }

    ~RunningGame() {
        if (app) app->Shutdown();
        app.reset();
        Engine::Preferences::Install(nullptr);
    }
};

// A press and release on the enemy (which floats about the middle of the field), 40 a second of
// game time: a burst no thumb keeps up, in which a number lives long enough for 30 to fly at once.
void Tap(double& nextTap) {
    if (Engine::Time::GameTime() < nextTap) return;
    nextTap = Engine::Time::GameTime() + 0.025;
    WindowBench::PushClick(270, 450);
}

// One whole frame of the game scene (the battle, the heads-up display, the feedback layer, drawing
// and presenting), median of 1000 frames in milliseconds against the 2 ms goal: idle (argument 0),
// tapping, with at least 30 damage numbers flying (1), or idle with 25 turrets on the field (2),
// whose 1000 frames hold some ticks with their shots.
void GameFrameInTheWindow(benchmark::State& state) {
    const bool tapping = state.range(0) == 1;
    RunningGame game;
    std::string error;
    if (!game.Open(error, state.range(0) == 2)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto numbers = Engine::World::Current().FindObjectsOfType<Idle::Game::UI::DamageNumbers>();
    if (numbers.empty()) {
        state.SkipWithError("the game scene did not come up");
        return;
    }
    Idle::Game::UI::DamageNumbers& damageNumbers = *numbers.front();
    double nextTap = 0;
    // Until the enemy has come in and the numbers fly (their text is made once meanwhile).
    for (int i = 0; i < 60 || (tapping && damageNumbers.AliveCount() < 30 && i < 20000); ++i) {
        if (tapping) Tap(nextTap);
        game.app->Frame();
    }
    std::vector<double> ms;
    std::size_t fewestAlive = Idle::Game::UI::DamageNumbers::MaxAlive;
    for (auto _ : state) {
        if (tapping) Tap(nextTap);
        const auto start = Clock::now();
        game.app->Frame();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        fewestAlive = std::min(fewestAlive, damageNumbers.AliveCount());
    }
    WindowBench::ReportFrames(state, ms, game.backend->RendererName());
    state.counters["numbers_alive_min"] = static_cast<double>(tapping ? fewestAlive : 0);
}
BENCHMARK(GameFrameInTheWindow)
    ->ArgName("mode")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
