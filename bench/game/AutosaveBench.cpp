// The worst frame of ten seconds of the game scene, headless, with an autosave every second (ten
// of them, each flushing prefs.json to the disk) and without any. Time is the worst frame of each
// ten seconds (the mean over the iterations); counters: the median frame and the worst of all. The
// difference between the two is the hitch an autosave adds.
#include "bench/BenchDataFolder.h"
#include "content/Scenes.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "game/GameSceneInitializer.h"
#include "state/AesEncryption.h"
#include "state/AndroidGPS.h"
#include "state/SaveSchedule.h"
#include "state/SavedGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int FramesPerIteration = 600; // ten seconds at 60 frames per second

// The game on a new install, its game scene up, saving every `interval` seconds of play.
class RunningGame {
public:
    explicit RunningGame(double interval) : _prefs(_folder.Path() / Engine::Preferences::FileName) {
        AesEncryption::Configure(Engine::Resources::DefaultRoot() / CipherSettings::RelativePath);
        Engine::Preferences::Install(&_prefs);
        VeskoLibrary::GPS::AndroidGPS::Install(nullptr);
        Idle::Game::SaveSchedule::SetRunInterval(interval);
        app = std::make_unique<Engine::Application>(std::make_unique<Engine::HeadlessBackend>());
        app->SetBuildList(Idle::Content::BuildList());
        std::string error;
        if (!app->Open(error)) throw std::runtime_error(error);
        // Through the logo screen, which gives way to the game after a few seconds.
        const auto inGame = [] {
            return !Engine::World::Current().FindObjectsOfType<Idle::Game::GameSceneInitializer>().empty();
        };
        for (int i = 0; i < 1000 && !inGame(); ++i) app->Frame();
        if (!inGame()) throw std::runtime_error("the game scene did not come up");
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    ~RunningGame() {
        app.reset();
        Idle::Game::SaveSchedule::SetRunInterval(Idle::Game::SaveSchedule::DefaultInterval);
        Engine::Preferences::Install(nullptr);
    }

    std::unique_ptr<Engine::Application> app;

private:
    BenchDataFolder _folder;
    Engine::Preferences _prefs;
};

void WorstFrame(benchmark::State& state) {
    const bool autosave = state.range(0) != 0;
    RunningGame game(autosave ? 1.0 : 1e9);
    std::vector<double> frames(FramesPerIteration);
    double median = 0;
    double worst = 0;
    for (auto _ : state) {
        for (double& seconds : frames) {
            const auto start = std::chrono::steady_clock::now();
            game.app->Frame();
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        std::sort(frames.begin(), frames.end());
        median = frames[frames.size() / 2];
        worst = std::max(worst, frames.back());
        state.SetIterationTime(frames.back());
    }
    state.counters["median_frame_us"] = median * 1e6;
    state.counters["worst_of_all_us"] = worst * 1e6;
    state.SetLabel(autosave ? "10 autosaves per 600 frames" : "no autosave");
}

} // namespace

// A fixed count: the worst frame is tiny, and the library would run millions of frames to fill its time.
BENCHMARK(WorstFrame)->Arg(0)->Arg(1)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);
