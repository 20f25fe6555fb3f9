#include "tests/engine/sdl/SdlFixture.h"
#include "tests/upgrades/UpgradesFixture.h"

#include "engine/InputScript.h"
#include "engine/ScrollView.h"
#include "engine/SystemLanguage.h"

#include <filesystem>

// The upgrade windows drawn by the window backend, from a save well into the game: every turret
// row in one of its states, modules and catalysts bought. The frames are kept for a person to look
// at when IDLE_SCREENSHOT_DIR names a folder.
class UpgradeWindows : public UpgradesTest {
protected:
    void SetUp() override {
        UpgradesTest::SetUp();
        UseVirtualDisplay();
    }

    void StartInWindow(Engine::SystemLanguage language) {
        prefs->SetInt("language", static_cast<int>(language));
        Singleton<>::ResetQuittingForNewRun(); // each language is a new run of the game
        std::vector<TurretRecord> turrets;
        for (int n = 1; n <= 12; ++n) turrets.push_back({"Turret" + std::to_string(n), 40 - 3 * n, n % 3});
        StoreGame(turrets, {{"MainDamage", 4}, {"TapDamage", 1}}, 60);
        Engine::SdlBackendSettings settings;
        settings.keepLastFrame = true;
        auto window = std::make_unique<Engine::SdlBackend>(settings);
        sdl = window.get();
        app = std::make_unique<Engine::Application>(std::move(window));
        app->SetTargetFrameRate(-1);
        app->SetBuildList(Idle::Content::BuildList());
        std::string error;
        ASSERT_TRUE(app->Open(error)) << error;
        for (int i = 0; i < 100000 && !Initializer(); ++i) app->Frame(); // through the logo, in real time
        ASSERT_NE(Initializer(), nullptr);
        GiveCoins(5e8);
        GiveGrols(130);
    }

    Engine::PixelImage Play(const std::string& script) {
        sdl->SetScript(Engine::InputScript::Parse(script, "windows"));
        while (!sdl->ScriptFinished()) app->Frame();
        app->Frame();
        Engine::PixelImage image;
        EXPECT_TRUE(sdl->ReadPixels(image));
        return image;
    }

    static void Keep(const Engine::PixelImage& image, const std::string& name) {
        const char* folder = std::getenv("IDLE_SCREENSHOT_DIR");
        if (!folder || !*folder) return;
        std::string error;
        EXPECT_TRUE(Engine::SdlBackend::SavePng(image, std::filesystem::path(folder) / name, error)) << error;
    }

    static Engine::ScrollView& List(const char* name) {
        return *Engine::World::Current().FindActiveObject(name)->GetComponent<Engine::ScrollView>();
    }

    Engine::SdlBackend* sdl = nullptr;
};

TEST_F(UpgradeWindows, TheListsScrollToTheirLastRowsAndTheRowsThereStillBuy) {
    for (const auto language : {Engine::SystemLanguage::English, Engine::SystemLanguage::Russian}) {
        const std::string suffix = language == Engine::SystemLanguage::English ? "en" : "ru";
        StartInWindow(language);
        Keep(Play("click Turrets Button\nwait 0.6\n"), "turrets-top-" + suffix + ".png");
        Engine::ScrollView& turrets = List(Idle::Content::TurretListName);
        EXPECT_GT(turrets.MaxOffset().y, 0) << "thirteen rows do not fit";
        Keep(Play("wheel 270 500 -100\nwait 0.2\n"), "turrets-end-" + suffix + ".png");
        EXPECT_FLOAT_EQ(turrets.Offset().y, turrets.MaxOffset().y);
        Play("click Upgrade Turret13\nwait 0.1\n"); // the preview row at the end, scrolled into view
        EXPECT_EQ(Turret(13).SavedData()->UpgradeNumber(), 1);

        Keep(Play("click Modules Button\nwait 1\n"), "modules-" + suffix + ".png");
        Play("click Fit Module Turret1\nwait 0.1\n");
        EXPECT_EQ(State().Armament().Modules.Used(), 1 + 12 / 3 * 3);
        Keep(Play("click Catalysts Button\nwait 1\n"), "catalysts-" + suffix + ".png");
        Quit();
        app.reset();
    }
}
