/*
 * Runs the logo scene frame by frame against a cloud client that stores its callbacks, so the test
 * decides when each answer arrives. The logo must fade in, wait for the sign-in and, if that
 * succeeds, for the cloud save to be opened and read, then fade out and give way to the game
 * scene. The same test runs for a failed sign-in, a failed open and a late read, and checks which
 * save ends up stored locally. The fixture installs the preferences and the client globally, so it
 * has to take them out again after each run.
 */
#include "ui/Logo.h"

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "services/Singleton.h"
#include "state/AesEncryption.h"
#include "state/AndroidGPS.h"
#include "state/CipherSettings.h"
#include "state/SaveDocument.h"
#include "state/SaveLoadPreferences.h"
#include "state/SavedGame.h"
#include "tests/state/TestFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace VeskoLibrary::GPS;
using Idle::Logo::Logo;
using Stage = Logo::Stage;

namespace {

// A cloud client that answers only when the test says so: a slow network, or none.
class HeldClient final : public ICloudClient {
public:
    AuthenticateCallback signIn;
    OpenCallback open;
    ReadCallback read;
    bool signedIn = false;
    int initializations = 0;

    void Initialize(const CloudClientConfiguration&) override { ++initializations; }
    void Authenticate(AuthenticateCallback callback) override { signIn = std::move(callback); }
    bool IsAuthenticated() const override { return signedIn; }
    void Open(std::string_view, ConflictPolicy, OpenCallback callback) override {
        open = std::move(callback);
    }
    void Read(const SavedGameMetadata&, ReadCallback callback) override { read = std::move(callback); }
    void Commit(const SavedGameMetadata&, const SavedGameMetadataUpdate&, std::vector<std::uint8_t>,
                CommitCallback) override {}
    std::chrono::milliseconds TotalTimePlayed(const SavedGameMetadata&) const override { return {}; }

    // Answers the sign-in.
    void AnswerSignIn(bool success) {
        // Set before the callback runs, so that code asking IsAuthenticated from inside it already
        // gets the new answer.
        signedIn = success;
        // The slot is emptied before the call, so a new request made from within the callback is
        // kept instead of being cleared afterwards.
        std::exchange(signIn, nullptr)(success);
    }
};

SavedGameMetadata GameMetadata() {
    SavedGameMetadata metadata;
    metadata.name = Idle::Game::SavedGame::SaveKey;
    return metadata;
}

// How the cloud behaves in one run of the logo.
struct Cloud {
    // The name becomes part of the test's name. readAnswers may be true only together with a
    // successful openStatus: the read step is nested in the open step, but the expected level is
    // chosen by readAnswers alone.
    const char* name;
    bool signInSucceeds;
    std::optional<SavedGameRequestStatus> openStatus; // none: the sign-in failed, nothing is opened
    bool readAnswers;                                 // the opened game's bytes are read (late)
};

// A logo scene at build position 0 (fades of 1 s) and a stand-in game scene at position 1, on 20
// frames per second, with a fresh data folder and a held cloud client.
class LogoTest : public ::testing::TestWithParam<Cloud> {
protected:
    static constexpr double FrameSeconds = 0.05;

    LogoTest() {
        AesEncryption::Configure(ContentDir() / CipherSettings::RelativePath);
        prefs = std::make_unique<Engine::Preferences>(temp.Path() / Engine::Preferences::FileName);
        // Installed as a plain pointer while the fixture keeps ownership, so the destructor must
        // uninstall it before prefs is destroyed.
        Engine::Preferences::Install(prefs.get());
        auto held = std::make_unique<HeldClient>();
        // Ownership moves to AndroidGPS further down, and this pointer is how the test still
        // reaches the client. It must not be used once the client has been uninstalled.
        client = held.get();
        // This state is static and outlives a fixture, while every case starts a new application
        // in the same process.
        Singleton<>::ResetQuittingForNewRun();
        app = std::make_unique<Engine::Application>(std::make_unique<Engine::HeadlessBackend>(FrameSeconds));
        AndroidGPS::Install(std::move(held));
        app->SetBuildList({{"Logo", [this](Engine::Scene&) { BuildLogo(); }},
                           {"Game", [](Engine::Scene&) { Engine::GameObject::Create("Game Marker"); }}});
        std::string error;
        EXPECT_TRUE(app->Open(error)) << error;
    }
    ~LogoTest() override {
        // The application goes first, so that whatever its scenes do while shutting down still
        // finds the client and the preferences installed.
        app.reset();
        AndroidGPS::Install(nullptr);
        Idle::Game::SavedGame::ResetHold();
        Engine::Preferences::Install(nullptr);
    }

    void BuildLogo() {
        Engine::GameObject& canvas = Engine::GameObject::CreateUi("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        Engine::GameObject& picture = Engine::GameObject::CreateUi("Logo", &canvas.GetTransform());
        image = &picture.AddComponent<Engine::Image>();
        logo = &picture.AddComponent<Logo>();
        logo->fields._logo = image;
        logo->fields._timeFade = 1;
    }

    // Runs the frames of some seconds of game time.
    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame. A quotient such as 0.6 / 0.05 can land just
        // below 12, and the cast alone would then run 11 frames.
        for (int i = 0; i < static_cast<int>(seconds / FrameSeconds + 0.5); ++i) app->Frame();
    }

    [[nodiscard]] static bool GameLoaded() { return Engine::SceneManager::ActiveScene().Name() == "Game"; }
    [[nodiscard]] float Alpha() const { return image.Get()->GetColor().a; }

    // Whatever the cloud does, for a long time: the logo stays, fully shown, and the game waits.
    void ExpectStillWaiting(Stage stage) {
        Seconds(5);
        // The checks below reach the logo through its handle, which needs the logo scene to be
        // loaded. A failed ASSERT leaves only this helper, so the calling test carries on.
        ASSERT_FALSE(GameLoaded());
        EXPECT_EQ(logo.Get()->CurrentStage(), stage);
        EXPECT_FLOAT_EQ(Alpha(), 1);
    }

    // Declared before prefs and app, so it is destroyed after them and the folder outlasts
    // everything that uses files in it.
    TempFolder temp;
    std::unique_ptr<Engine::Preferences> prefs;
    std::unique_ptr<Engine::Application> app;
    HeldClient* client = nullptr;
    Engine::Handle<Engine::Image> image;
    Engine::Handle<Logo> logo;
};

TEST_P(LogoTest, TheGameSceneWaitsForTheSignInAndTheSaveCheckHoweverLateTheyAnswer) {
    const Cloud& cloud = GetParam();
    EXPECT_EQ(app->VSyncCount(), 0);
    EXPECT_EQ(app->TargetFrameRate(), Logo::TargetFrameRate);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Alpha(), 0); // the fade-in has not begun
    Seconds(0.5);
    // A linear fade of 1 s changes the alpha by 0.05 in each frame, so the tolerance of 0.06
    // allows for being one frame early or late.
    EXPECT_NEAR(Alpha(), 0.5f, 0.06f);
    EXPECT_FALSE(client->signIn) << "the sign-in starts only once the logo is shown";
    // One frame more than the remaining half of the fade, so that the full alpha and the sign-in
    // request that follows it have both happened.
    Seconds(0.55);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    ASSERT_TRUE(client->signIn);
    EXPECT_EQ(client->initializations, 1);
    ExpectStillWaiting(Stage::SigningIn);

    client->AnswerSignIn(cloud.signInSucceeds);
    if (cloud.openStatus) {
        Seconds(0.1);
        ASSERT_TRUE(client->open) << "signed in: the cloud copy is opened";
        ExpectStillWaiting(Stage::CheckingSaves);
        const bool opened = *cloud.openStatus == SavedGameRequestStatus::Success;
        std::exchange(client->open, nullptr)(*cloud.openStatus,
                                             opened ? std::optional(GameMetadata()) : std::nullopt);
        if (cloud.readAnswers) {
            // No frame has run since the open was answered, so the read must be requested from
            // within the open callback itself.
            ASSERT_TRUE(client->read);
            ExpectStillWaiting(Stage::CheckingSaves);
            Idle::Game::Data::JsonSavedData document = Idle::Game::SavedGame::CreateStartSavedData();
            document.DateSaved = 1;
            // The 42 is what should come back as CurrentLevel, which tells the cloud copy apart
            // from the start data.
            document.Level = {41, 42};
            const std::string text = Idle::Game::Data::ToJsonText(document);
            std::exchange(client->read, nullptr)(SavedGameRequestStatus::Success,
                                                 std::vector<std::uint8_t>(text.begin(), text.end()));
        }
    }
    // A single frame after the last answer must be enough to leave the waiting stage, whichever
    // step that answer belonged to.
    app->Frame();
    EXPECT_EQ(logo.Get()->CurrentStage(), Stage::FadingOut);
    // The choice is stored before anything of the game is loaded.
    bool stored = false;
    const auto local = Idle::Game::SaveLoadPreferences::LoadData<Idle::Game::Data::JsonSavedData>(
        Idle::Game::SavedGame::SaveKey, stored);
    EXPECT_TRUE(stored);
    // Without readable cloud bytes the start data is stored, so a failed sign-in or open still
    // leaves a local save for the game.
    EXPECT_EQ(local.Level.CurrentLevel,
              cloud.readAnswers ? 42 : Idle::Game::SavedGame::CreateStartSavedData().Level.CurrentLevel);
    Seconds(0.5);
    EXPECT_NEAR(Alpha(), 0.5f, 0.06f);
    EXPECT_FALSE(GameLoaded());
    // With the frames above this makes 23 frames, or 1.15 s, which covers the 1 s fade-out and
    // leaves a little room for the scene change.
    Seconds(0.6);
    EXPECT_TRUE(GameLoaded());
}

// The cases end the exchange at different steps: at the sign-in, at the open, and after a complete
// read. Their names must be unique and made of characters that GoogleTest accepts in test names.
INSTANTIATE_TEST_SUITE_P(
    Clouds, LogoTest,
    ::testing::Values(Cloud{"SignInFails", false, std::nullopt, false},
                      Cloud{"OpenTimesOut", true, SavedGameRequestStatus::TimeOut, false},
                      Cloud{"ReadAnswersLate", true, SavedGameRequestStatus::Success, true}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
