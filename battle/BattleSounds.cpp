#include "battle/BattleSounds.h"

#include "battle/SceneReference.h"
#include "services/Audio.h"

namespace Idle::Game {

using GameSpace::Sounds::Play;

void BattleSounds::Awake() {
    Require(fields.tapOnField, *this, "tapOnField").OnTap.Add(this, &BattleSounds::Tapped);
    EnemyHealth& health = Require(fields.enemyHealth, *this, "enemyHealth");
    health.OnDestroy.Add(this, &BattleSounds::Destroyed);
    health.OnInitialized.Add(this, &BattleSounds::Shown);
}

void BattleSounds::OnDestroy() {
    if (TapOnField* tapOnField = fields.tapOnField.Get())
        tapOnField->OnTap.Remove(this, &BattleSounds::Tapped);
    if (EnemyHealth* health = fields.enemyHealth.Get()) {
        health->OnDestroy.Remove(this, &BattleSounds::Destroyed);
        health->OnInitialized.Remove(this, &BattleSounds::Shown);
    }
}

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
    const LevelInformation* levelInformation = fields.levelInformation.Get();
    if (levelInformation && levelInformation->IsBoss()) Play(TypeSound::Boss);
}

} // namespace Idle::Game
