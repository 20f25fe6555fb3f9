// Saving and loading the whole game state. The "Disk" runs include the flush of prefs.json to the
// disk (fsync of the file and its folder); the "Memory" runs write the same files to a tmpfs
// folder, where the flush costs next to nothing, so the difference is the disk's own flush.
#include "bench/BenchDataFolder.h"
#include "engine/Preferences.h"
#include "state/AesEncryption.h"
#include "state/AndroidGPS.h"
#include "state/FolderCloudClient.h"
#include "state/GameInfo.h"
#include "state/SaveDocument.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Idle::Game;
using namespace VeskoLibrary::GPS;

namespace {

std::filesystem::path ContentFolder() {
    const char* content = std::getenv("IDLE_CONTENT_DIR");
    return content != nullptr ? content : IDLE_SOURCE_CONTENT_DIR;
}

// One install: preferences store, cipher and a signed-in cloud client on its own frame queue.
class Install {
public:
    explicit Install(bool inMemory)
        : _folder(inMemory), _prefs(_folder.Path() / Engine::Preferences::FileName) {
        AesEncryption::Configure(ContentFolder() / CipherSettings::RelativePath);
        Engine::Preferences::Install(&_prefs);
        FolderCloudClientOptions options;
        options.folder = _folder.Path() / "cloud";
        options.log = [](std::string_view) {};
        AndroidGPS::Install(std::make_unique<FolderCloudClient>(
            std::move(options), [this](std::function<void()> task) { _pending.push_back(std::move(task)); }));
        AndroidGPS::Init();
        AndroidGPS::Authorization(nullptr);
        RunFrames();
        SavedGame().CheckSaved(nullptr); // opens the cloud game, as the logo screen does
        RunFrames();
    }
    Install(const Install&) = delete;
    Install& operator=(const Install&) = delete;
    ~Install() {
        AndroidGPS::Install(nullptr);
        Engine::Preferences::Install(nullptr);
    }

    // Lets the cloud client answer everything posted so far.
    void RunFrames() {
        while (!_pending.empty()) {
            auto tasks = std::exchange(_pending, {});
            for (auto& task : tasks) task();
        }
    }

private:
    BenchDataFolder _folder;
    Engine::Preferences _prefs;
    std::vector<std::function<void()>> _pending;
};

// 25 turrets, 4 catalysts, 6 boosters: the largest document a game makes.
void PlayFully(GameInfo& game) {
    for (int n = 1; n <= 25; ++n) {
        auto& turret = game.Armament().FindOrCreate(static_cast<ArmamentType>(n));
        turret.SetUpgradeNumber(1000 + n * 37);
        turret.SetCountModules(n % 4);
    }
    for (int n = 1; n <= 4; ++n)
        game.Catalysts().FindOrCreate(static_cast<CatalystType>(n)).SetUpgradeNumber(n * 11);
    const auto end = Engine::MonotonicClock::Current().Now() + Engine::TimeSpan::FromSeconds(7200);
    for (const auto type :
         {BoosterType::AdsCoins, BoosterType::DoubleCoins, BoosterType::TripleCoins,
          BoosterType::FourfoldCoins, BoosterType::FivefoldCoins, BoosterType::TenfoldCoins})
        game.Boosters().Add(BoosterSaveData(type, end));
    game.Coins().Add(ScientificNotation(1.2345678, 87));
    game.Grols().Add(ScientificNotation(9.87654321, 12));
    game.Level().SetCurrentLevel(12345);
}

void SaveData(benchmark::State& state, bool inMemory) {
    Install install(inMemory);
    GameInfo game;
    PlayFully(game);
    for (auto _ : state) {
        if (!game.SaveData()) state.SkipWithError("the local store could not be written");
        state.PauseTiming();
        install.RunFrames(); // the cloud commit runs on later frames, outside SaveData
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(Data::ToJsonText(game.GetJsonData()).size()) + " bytes of JSON");
}
BENCHMARK_CAPTURE(SaveData, Disk, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SaveData, Memory, true)->Unit(benchmark::kMicrosecond);

// SaveData without any file: gathering the document, its JSON text and the cipher.
void GatherAndEncipher(benchmark::State& state) {
    Install install(true);
    GameInfo game;
    PlayFully(game);
    for (auto _ : state) {
        Data::JsonSavedData document = game.GetJsonData();
        benchmark::DoNotOptimize(AesEncryption::Encrypt(Data::ToJsonText(document)));
    }
}
BENCHMARK(GatherAndEncipher)->Unit(benchmark::kMicrosecond);

// The flush alone: replacing prefs.json that holds the full entry.
void FlushPreferences(benchmark::State& state, bool inMemory) {
    Install install(inMemory);
    GameInfo game;
    PlayFully(game);
    game.SaveData();
    for (auto _ : state) {
        if (!Engine::Preferences::Current().Save()) state.SkipWithError("cannot write prefs.json");
    }
}
BENCHMARK_CAPTURE(FlushPreferences, Disk, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FlushPreferences, Memory, true)->Unit(benchmark::kMicrosecond);

// Building the state from the stored save: deciphering, parsing, the records.
void BuildGameInfoFromSave(benchmark::State& state) {
    Install install(false);
    {
        GameInfo game;
        PlayFully(game);
        game.SaveData();
    }
    for (auto _ : state) {
        GameInfo game;
        if (game.Armament().Modules.Used() == 0) state.SkipWithError("the save was not read");
        benchmark::DoNotOptimize(&game);
    }
}
BENCHMARK(BuildGameInfoFromSave)->Unit(benchmark::kMicrosecond);

} // namespace
