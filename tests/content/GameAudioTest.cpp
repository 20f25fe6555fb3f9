/*
 * Plays scripted input into the shipped game scene and checks the sounds asked of a recording
 * backend, the states of the settings switches and the message of the save button. Where a test
 * needs a save or a preference, it stores it before the game starts, then plays scripts and reads
 * what the backend recorded. Effects are read through a cursor that moves on with each read, so
 * sounds left from an earlier step must be taken before the step under test. The music is worked
 * out from the whole record instead and needs no such care.
 */
#include "tests/game/GameFixture.h"

#include "content/GameAudio.h"
#include "content/GameWindows.h"
#include "content/SaveButton.h"
#include "engine/Camera.h"
#include "engine/Graphic.h"
#include "engine/InputScript.h"
#include "services/Audio.h"

#include <filesystem>
#include <fstream>

using Engine::AudioCall;
using Engine::World;
using namespace Idle::Content;

namespace {

// The shipped game scene, its sounds as the headless backend records them.
class GameAudio : public GameFixture {
protected:
    // Steps frames until the script has run out. The cap of 10000 frames ends the loop even for a
    // script that never finishes, and the extra frame lets the game react to the last command.
    void Play(const std::string& script) {
        backend->SetScript(Engine::InputScript::Parse(script, "audio.input"));
        for (int i = 0; i < 10000 && !backend->ScriptFinished(); ++i) app->Frame();
        app->Frame();
    }

    // The effects played since the last call, by clip.
    std::vector<std::string> TakeEffects() {
        std::vector<std::string> clips;
        for (const auto& call : backend->AudioCallsSince(_seen))
            if (call.kind == AudioCall::Kind::OneShot) clips.push_back(call.clip);
        // Counts music calls too, though they are not returned: after Play, OneShot, OneShot the
        // result holds two clips and the cursor stands at 3.
        _seen = backend->AudioCallCount();
        return clips;
    }

    // Whether the last call about the music started it (true), stopped it (false), or none came.
    std::optional<bool> MusicState() const {
        std::optional<bool> state;
        for (const auto& call : backend->AudioCalls()) {
            // Later calls overwrite earlier ones. Music started without looping gives false, so a
            // true also proves the loop.
            if (call.kind == AudioCall::Kind::Play && call.clip == GameMusicClip) state = call.loop;
            if (call.kind == AudioCall::Kind::Stop) state = false;
        }
        return state;
    }

    // The position is taken when the string is built, not when the script reaches the tap, and an
    // enemy must be shown by then.
    static std::string TapOnEnemy() {
        const Engine::Vector3 screen =
            Engine::Camera::Main()->WorldToScreenPoint(Flow().ShownEnemy()->GetTransform().Position());
        return "tap " + std::to_string(screen.x) + " " + std::to_string(screen.y) + "\n";
    }

    static const std::string& SpriteOf(const char* object) {
        return World::Current().FindActiveObject(object)->GetComponent<Engine::Image>()->fields.sprite.path;
    }

    static const Engine::TextLabel& SaveResult() {
        return *World::Current().FindActiveObject(SaveResultName)->GetComponent<Engine::TextLabel>();
    }

private:
    std::uint64_t _seen = 0;
};

TEST_F(GameAudio, TheMusicLoopsAndTapsKillsAndABossPlayTheirSounds) {
    StoreLocalGame(100);
    StartGame();
    ASSERT_TRUE(Flow().IsBoss());
    Frames(1);
    EXPECT_EQ(MusicState(), true); // started looping before the first frame
    EXPECT_EQ(TakeEffects(), (std::vector<std::string>{BossClip}));
    Play("wait 0.5\n" + TapOnEnemy());
    EXPECT_EQ(TakeEffects(), (std::vector<std::string>{TapClip}));
    KillEnemy();
    EXPECT_EQ(TakeEffects(), (std::vector<std::string>{KillClip}));
}

TEST_F(GameAudio, TheSettingsSwitchesShowTheStoredStatesAndFlipAndRememberThem) {
    // Set before the start, which is when the music would begin. "Sound" stays unset, and its
    // switch still shows on.
    prefs->SetInt("Music", 0);
    StartGame();
    Frames(1);
    EXPECT_EQ(MusicState(), std::nullopt); // off: never started
    Play("click Settings Button\nwait 0.5\n");
    EXPECT_EQ(SpriteOf(MusicSwitchName), "Sprites/ToggleOff.svg");
    EXPECT_EQ(SpriteOf(SoundSwitchName), "Sprites/ToggleOn.svg");

    Play("click Music Switch\nclick Sound Switch\n");
    EXPECT_EQ(MusicState(), true);
    EXPECT_EQ(SpriteOf(MusicSwitchName), "Sprites/ToggleOn.svg");
    EXPECT_EQ(SpriteOf(SoundSwitchName), "Sprites/ToggleOff.svg");
    // A second object reads the file itself, so the flips are known to have reached the disk. The
    // default -1 tells a missing key from a stored 0.
    const Engine::Preferences onDisk(prefs->File());
    EXPECT_EQ(onDisk.GetInt("Music", -1), 1);
    EXPECT_EQ(onDisk.GetInt("Sound", -1), 0);

    Play("click Close Button\nwait 0.5\n");
    (void)TakeEffects();
    Play("wait 0.3\n" + TapOnEnemy());
    EXPECT_TRUE(TakeEffects().empty());        // sounds are off
    Play("click Settings Button\nwait 0.5\n"); // a new window shows the states as they are now
    EXPECT_EQ(SpriteOf(MusicSwitchName), "Sprites/ToggleOn.svg");
    EXPECT_EQ(SpriteOf(SoundSwitchName), "Sprites/ToggleOff.svg");
}

TEST_F(GameAudio, TheSaveButtonSavesAndSaysWhetherTheSaveReachedTheDisk) {
    StartGame();
    EXPECT_EQ(SaveResult().GetColor().a, 0); // nothing to tell yet
    Play("click Save Button\n");
    ASSERT_TRUE(LocalSaveOnDisk().has_value());
    EXPECT_NE(LocalSaveOnDisk()->DateSaved, 0);
    EXPECT_EQ(SaveResult().Text(), "Saved on this device only");
    EXPECT_EQ(SaveResult().GetColor().a, 1);
    Seconds(3);
    EXPECT_EQ(SaveResult().GetColor().a, 0); // faded away

    // The store's file can no longer be replaced: a folder full of files stands in its place.
    std::filesystem::remove(prefs->File());
    std::filesystem::create_directories(prefs->File());
    // Filled, because an empty folder could go with a plain remove.
    std::ofstream(prefs->File() / "blocker") << "x";
    Play("click Save Button\n");
    EXPECT_EQ(SaveResult().Text(), "Could not save the game");
    EXPECT_GT(SaveResult().GetColor().r, SaveResult().GetColor().g);
    std::filesystem::remove_all(prefs->File()); // the quit may save again
}

TEST_F(GameAudio, SignedInTheSaveButtonSaysTheGameWasSaved) {
    StartGame(true);
    Play("click Save Button\n");
    EXPECT_EQ(SaveResult().Text(), "Game saved");
}

} // namespace

TEST_F(GameAudio, APurchaseAndABoosterBoughtWithGemsPlayTheirSounds) {
    StartGame();
    // Lets the sounds of the start pass, so that they can be thrown away before the purchase.
    Play("wait 3\n");
    TakeEffects();
    State().Coins().Add(Idle::Game::ScientificNotation(1000));
    Play("click Turrets Button\nwait 1\nclick Upgrade Turret1\nwait 0.1\n");
    EXPECT_EQ(TakeEffects(), (std::vector<std::string>{PurchaseClip}));
    // No gems are added: the 250 of a new game must cover this offer.
    Play("click Close Button\nwait 1\nclick Shop Button\nwait 1\nclick Offer DoubleCoins\nwait 0.1\n");
    EXPECT_EQ(TakeEffects(), (std::vector<std::string>{BoosterClip}));
}
