#pragma once

#include "services/Audio.h"

namespace Idle::Content {

// Names of the audio objects, for tests that look them up.
inline constexpr const char* AudioObjectName = "Audio";
inline constexpr const char* MusicSourceName = "Music Source";
inline constexpr const char* SoundSourceName = "Sound Source";

// The game's clips by resource path.
inline constexpr const char* GameMusicClip = "Audio/GameMusic.wav";
inline constexpr const char* TapClip = "Audio/Tap.wav";
inline constexpr const char* KillClip = "Audio/Kill.wav";
inline constexpr const char* PurchaseClip = "Audio/Purchase.wav";
inline constexpr const char* BossClip = "Audio/Boss.wav";
inline constexpr const char* BoosterClip = "Audio/Booster.wav";

// Builds, during a scene build, the audio service with its music source (the looping game music,
// started before the first frame when the music is on) and its effect source with one clip per
// sound type. Levels are low: the effects sit over quiet music for hours of play.
GameSpace::Audio& BuildGameAudio();

} // namespace Idle::Content
