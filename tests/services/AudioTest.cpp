/*
 * Checks the audio service by what it asks of the backend, which records each play, stop and
 * one-shot, and by what it stores in the preferences. Build makes a service with both sources and
 * a small clip list; tests of the bare service skip it. Both switches are read from stored
 * integers, decide whether a request reaches a source, and are written back to disk when changed.
 */
#include "services/Audio.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

#include <optional>

using Engine::AudioCall;
using Engine::GameObject;
using Idle::GameSpace::Audio;

namespace {

// An audio service built as a scene would build it: a music source, an effect source and clips.
class AudioTest : public ServicesTest {
protected:
    // The sources are children of the service's object, so destroying that object takes them
    // along. The pointers in the fixture are then stale until the next Build.
    Audio& Build() {
        GameObject& object = GameObject::Create("Audio");
        music = &GameObject::Create("Music", &object.GetTransform()).AddComponent<Engine::AudioSource>();
        music->fields.clip = {"Audio/Music.wav"};
        sound = &GameObject::Create("Sound", &object.GetTransform()).AddComponent<Engine::AudioSource>();
        sound->fields.loop = false;
        auto& audio = object.AddComponent<Audio>();
        // The rows are edge cases: a second clip for Tap, which must lose to the first, and a Kill
        // entry without a clip. Booster is left out to stand for a type that is not listed.
        audio.fields = {sound,
                        music,
                        {{{"Audio/Tap.wav"}, TypeSound::Tap},
                         {{"Audio/Other.wav"}, TypeSound::Tap},
                         {{}, TypeSound::Kill}}};
        return audio;
    }

    // The clips played as one-shots since the last call.
    std::vector<std::string> TakeOneShots() {
        // Reads only the calls after the remembered count and then moves the count on, so calling
        // it twice in a row gives an empty list the second time.
        std::vector<std::string> clips;
        for (const auto& call : Backend().AudioCallsSince(_seen))
            if (call.kind == AudioCall::Kind::OneShot) clips.push_back(call.clip);
        _seen = Backend().AudioCallCount();
        return clips;
    }

    // The stored integer under a key, as the file on disk holds it.
    std::optional<int> StoredOnDisk(const std::string& key) const {
        // A second Preferences object reads the file afresh, so a value that was changed in memory
        // but not yet saved does not pass as stored.
        const Engine::Preferences onDisk(preferences->File());
        if (!onDisk.HasKey(key)) return std::nullopt;
        return onDisk.GetInt(key);
    }

    Engine::AudioSource* music = nullptr;
    Engine::AudioSource* sound = nullptr;

private:
    std::uint64_t _seen = 0;
};

TEST_F(AudioTest, SwitchesReadAsOnUnlessStoredAsZeroAndAFirstStartStoresThem) {
    const struct {
        std::optional<int> stored;
        bool on;
    } cases[] = {{std::nullopt, true}, {0, false}, {1, true}, {7, true}, {-1, true}};
    // Only 0 means off; 7 and -1 read as on and stay stored as they are. With nothing stored, the
    // service writes 1 itself. The fallback of -99 is no row's value, so a missing key cannot look
    // like a stored one.
    for (const auto& c : cases) {
        preferences->DeleteAll();
        if (c.stored) {
            preferences->SetInt("Music", *c.stored);
            preferences->SetInt("Sound", *c.stored);
        }
        Audio& audio = GameObject::Create("Audio").AddComponent<Audio>();
        EXPECT_EQ(audio.IsPlayMusic(), c.on) << c.stored.value_or(-99);
        EXPECT_EQ(audio.IsPlaySound(), c.on) << c.stored.value_or(-99);
        EXPECT_EQ(preferences->GetInt("Music", -99), c.stored.value_or(1));
        EXPECT_EQ(preferences->GetInt("Sound", -99), c.stored.value_or(1));
        Engine::Destroy(audio.GetGameObject());
    }
}

TEST_F(AudioTest, TheServiceMadeOnFirstUseIsNamedAfterItsClassAndPlaysNothingWithoutSources) {
    Audio* audio = Audio::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->GetGameObject().Name(), "(Singleton)Idle.GameSpace.Audio");
    EXPECT_EQ(Audio::Instance(), audio);
    audio->PlaySound(TypeSound::Tap);
    audio->PlayMusic();
    // No call at all is expected, not even a refused one: without sources the service must not
    // touch the backend.
    EXPECT_TRUE(Backend().AudioCalls().empty());
}

TEST_F(AudioTest, MusicTurnedOffStopsAtOnceAndTurnedOnStartsOnlyWhenNotPlaying) {
    Audio& audio = Build();
    audio.PlayMusic();
    audio.PlayMusic(); // already playing: not restarted
    ASSERT_TRUE(music->IsPlaying());
    const auto plays = [this] { return Backend().AudioCallCount(AudioCall::Kind::Play); };
    EXPECT_EQ(plays(), 1u);

    audio.ChangeStatusMusic();
    EXPECT_FALSE(audio.IsPlayMusic());
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(Backend().AudioCalls().back().kind, AudioCall::Kind::Stop);
    EXPECT_EQ(StoredOnDisk("Music"), 0); // remembered at once, not only at quit

    // Switching on starts the music by itself, without PlayMusic, so the play count goes from 1 to
    // 2.
    audio.ChangeStatusMusic();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(plays(), 2u);
    EXPECT_EQ(StoredOnDisk("Music"), 1);
}

TEST_F(AudioTest, EffectsPlayTheFirstClipOfTheirTypeOnlyWhileSoundsAreOn) {
    Audio& audio = Build();
    audio.PlaySound(TypeSound::Tap);
    audio.PlaySound(TypeSound::Kill);    // listed without a clip
    audio.PlaySound(TypeSound::Booster); // not listed
    audio.PlaySound(Engine::AudioClip{"Audio/Pop.wav"});
    // Of four requests two are heard: the first Tap clip and the clip passed directly. The types
    // without a clip are passed over silently.
    EXPECT_EQ(TakeOneShots(), (std::vector<std::string>{"Audio/Tap.wav", "Audio/Pop.wav"}));

    audio.ChangeStatusSound();
    EXPECT_FALSE(audio.IsPlaySound());
    EXPECT_EQ(StoredOnDisk("Sound"), 0);
    // Effects already playing are not cut: nothing is stopped.
    EXPECT_NE(Backend().AudioCalls().back().kind, AudioCall::Kind::Stop);
    // The switch covers both ways of playing, by type and by clip.
    audio.PlaySound(TypeSound::Tap);
    audio.PlaySound(Engine::AudioClip{"Audio/Pop.wav"});
    EXPECT_TRUE(TakeOneShots().empty());
}

TEST_F(AudioTest, TheMusicStartsBeforeTheFirstFrameOnlyWhenTheSceneAsksAndItIsOn) {
    const struct {
        int stored;
        bool asked;
        bool playing;
    } cases[] = {{0, true, false}, {1, false, false}, {1, true, true}};
    for (const auto& c : cases) {
        preferences->SetInt("Music", c.stored);
        Audio& audio = Build();
        // The flag is set after the component was added but before any frame has run, which is
        // early enough because the service reads it when it starts.
        audio.fields.playMusicOnStart = c.asked;
        Frames(1);
        EXPECT_EQ(music->IsPlaying(), c.playing) << c.stored << c.asked;
        Engine::Destroy(audio.GetGameObject());
        // Gives the destruction a frame to take effect before the next row builds its own service.
        Frames(1);
    }
}

} // namespace
