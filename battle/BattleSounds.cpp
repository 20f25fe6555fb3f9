/*
 * Connects the tap, enemy destroyed and enemy shown events to the matching sounds. Awake makes the
 * connections, and the scoped members hold them.
 */
#include "battle/BattleSounds.h"

#include "battle/SceneReference.h"
#include "services/Audio.h"

namespace Idle::Game {

using GameSpace::Sounds::Play;

void BattleSounds::Awake() {
    _tap = Require(fields.tapOnField, *this, "tapOnField").OnTap.Connect(this, &BattleSounds::Tapped);
    EnemyHealth& health = Require(fields.enemyHealth, *this, "enemyHealth");
    _destroyed = health.OnDestroy.Connect(this, &BattleSounds::Destroyed);
    _shown = health.OnInitialized.Connect(this, &BattleSounds::Shown);
}

// Points the copy's handles at the cloned counterparts of the objects it listens to.
void BattleSounds::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.tapOnField);
    map.Remap(fields.enemyHealth);
    map.Remap(fields.levelInformation);
}

void BattleSounds::Tapped(Engine::Vector2 point) {
    (void)point;
    Play(TypeSound::Tap);
}

void BattleSounds::Destroyed() {
    Play(TypeSound::Kill);
}

void BattleSounds::Shown(ScientificNotation health) {
    (void)health;
    // Read without Require: a missing handle only means that no boss sound is played.
    const LevelInformation* levelInformation = fields.levelInformation.Get();
    if (levelInformation && levelInformation->IsBoss()) Play(TypeSound::Boss);
}

} // namespace Idle::Game
