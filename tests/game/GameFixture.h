#pragma once

#include "battle/EnemyHealth.h"
#include "battle/GameLevel.h"
#include "battle/LevelInformation.h"
#include "content/GameScene.h"
#include "content/Scenes.h"
#include "core/Random.h"
#include "engine/Application.h"
#include "engine/Graphic.h"
#include "engine/InputScript.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "services/Singleton.h"
#include "game/GameSceneInitializer.h"
#include "state/AesEncryption.h"
#include "state/AndroidGPS.h"
#include "state/FolderCloudClient.h"
#include "state/SaveDocument.h"
#include "state/SavedGame.h"
#include "state/SavedGameFolder.h"
#include "tests/state/TestFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

// The cloud saved game's version (one more per commit) and document, or none.
struct CloudCopy {
    std::uint64_t version = 0;
    std::optional<Idle::Game::Data::JsonSavedData> document;
};

inline CloudCopy ReadCloud(const std::filesystem::path& folder) {
    const VeskoLibrary::GPS::SavedGameFolder games(folder);
    const auto lock = games.TryLock(Idle::Game::SavedGame::SaveKey);
    if (!lock) throw std::runtime_error("cloud game held");
    const auto game = games.Load(*lock);
    if (!game) return {};
    const std::string text(game->bytes.begin(), game->bytes.end());
    return {game->metadata.version, Idle::Game::Data::FromJsonText<Idle::Game::Data::JsonSavedData>(text)};
}

// One install of the game on a fresh data folder, with the shipped content: the preferences store,
// the cipher, and the real scene list on the headless backend at 60 frames per second, its virtual
// clock starting 2024-03-01 12:00 (two hours ahead of UTC). The cloud folder is "cloud/" there.
class GameFixture : public ::testing::Test {
protected:
    static constexpr double FrameTime = 1.0 / 60;

    void SetUp() override {
        AesEncryption::Configure(ContentDir() / CipherSettings::RelativePath);
        prefs = std::make_unique<Engine::Preferences>(temp.Path() / Engine::Preferences::FileName);
        Engine::Preferences::Install(prefs.get());
        VeskoLibrary::GPS::AndroidGPS::Install(nullptr);
        Idle::Random::Seed(3);
        Singleton<>::ResetQuittingForNewRun(); // each test is a new run of the game
    }

    void TearDown() override {
        Quit();
        VeskoLibrary::GPS::AndroidGPS::Install(nullptr);
        app.reset();
        Engine::Preferences::Install(nullptr);
    }

    // Stores a game at a level (highest passed one below) as the local save.
    void StoreLocalGame(int level) const {
        auto document = Idle::Game::SavedGame::CreateStartSavedData();
        document.Level = {level - 1, level};
        if (!Idle::Game::SavedGame().Save(document, false)) throw std::runtime_error("save not stored");
    }

    // Starts the game through the logo screen and runs frames until the game scene has come up; with
    // cloud, a client on the cloud folder answers through the application's posted actions.
    void StartGame(bool cloud = false) {
        auto headless = std::make_unique<Engine::HeadlessBackend>(
            FrameTime, Engine::DateTime::FromParts(2024, 3, 1, 12), Engine::TimeSpan::FromSeconds(7200));
        backend = headless.get();
        app = std::make_unique<Engine::Application>(std::move(headless));
        if (cloud) {
            VeskoLibrary::GPS::FolderCloudClientOptions options;
            options.folder = temp.Path() / "cloud";
            options.log = [](std::string_view) {};
            Engine::Application* running = app.get();
            VeskoLibrary::GPS::AndroidGPS::Install(std::make_unique<VeskoLibrary::GPS::FolderCloudClient>(
                std::move(options),
                [running](std::function<void()> task) { running->Post(std::move(task)); }));
        }
        app->SetBuildList(Idle::Content::BuildList());
        std::string error;
        if (!app->Open(error)) throw std::runtime_error(error);
        for (int i = 0; i < 1000 && !Initializer(); ++i) app->Frame(); // through the logo
        if (!Initializer()) throw std::runtime_error("the game scene did not come up");
    }

    // Quits as the runner does: the quit notification, then the cloud writes it started.
    void Quit() {
        if (!app) return;
        app->Shutdown();
        for (int i = 0; i < 100 && VeskoLibrary::GPS::AndroidGPS::IsWriting(); ++i) app->RunPostedActions();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame();
    }

    // Plays an input script to its end.
    void Play(const std::string& script) {
        backend->SetScript(Engine::InputScript::Parse(script, "test.input"));
        for (int i = 0; i < 100000 && !backend->ScriptFinished(); ++i) app->Frame();
    }
    // The text of the label of that name, or a note that none is shown.
    static std::string Text(const std::string& name) {
        for (auto* label : Engine::World::Current().FindObjectsOfType<Engine::TextLabel>())
            if (label->GetGameObject().Name() == name) return label->Text();
        return "(" + name + " is not shown)";
    }

    // Runs the frames of some seconds of game time.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / FrameTime + 0.5)); }

    // Kills the enemy on the field once its show delay has passed, and waits for the next one.
    void KillEnemy() {
        Seconds(0.3);
        Health().GetDamage(Idle::Game::ScientificNotation(1, 300));
        Seconds(0.3);
    }

    template <class T>
    static T* FindFirst() {
        const auto found = Engine::World::Current().FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    static T& Find() {
        if (T* found = FindFirst<T>()) return *found;
        throw std::logic_error("missing component");
    }

    static Idle::Game::GameSceneInitializer* Initializer() {
        return FindFirst<Idle::Game::GameSceneInitializer>();
    }
    static Idle::Game::GameInfo& State() { return *Find<Idle::Game::GameSceneInitializer>().GameInfo(); }
    static Idle::Game::EnemyHealth& Health() { return Find<Idle::Game::EnemyHealth>(); }
    static Idle::Game::GameLevel& Level() { return Find<Idle::Game::GameLevel>(); }
    static Idle::Game::LevelInformation& Flow() { return Find<Idle::Game::LevelInformation>(); }

    // The local save as the file on disk holds it, or none.
    std::optional<Idle::Game::Data::JsonSavedData> LocalSaveOnDisk() const {
        prefs->WaitForBackgroundSave();
        const Engine::Preferences onDisk(prefs->File());
        if (!onDisk.HasKey(Idle::Game::SavedGame::SaveKey)) return std::nullopt;
        const auto text = AesEncryption::Decrypt(onDisk.GetString(Idle::Game::SavedGame::SaveKey));
        if (!text) return std::nullopt;
        return Idle::Game::Data::FromJsonText<Idle::Game::Data::JsonSavedData>(*text);
    }

    TempFolder temp;
    std::unique_ptr<Engine::Preferences> prefs;
    std::unique_ptr<Engine::Application> app;
    Engine::HeadlessBackend* backend = nullptr;
};
