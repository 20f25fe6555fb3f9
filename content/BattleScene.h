#pragma once

#include "battle/DamageDealer.h"
#include "battle/EnemyHealth.h"
#include "battle/EnemySpawner.h"
#include "battle/TapDamageDealer.h"
#include "battle/TapOnField.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"

namespace Idle::Content {

// Names of the battle field's objects, for scripts and tests that look them up.
inline constexpr const char* BattleObjectName = "Battle";
inline constexpr const char* FieldObjectName = "Battle Field";
inline constexpr const char* EnemyParentName = "Enemy Parent";
inline constexpr const char* TapEffectsName = "Tap Effects";

// The parts of the battle field that the scene around it wires up.
struct BattleField {
    Engine::GameObject& battle; // holds the health, the damage and the spawner
    Engine::Camera& camera;
    Game::EnemyHealth& health;
    Game::DamageDealer& damageDealer;
    Game::TapDamageDealer& tapDamageDealer;
    Game::EnemySpawner& spawner;
    Game::TapOnField& tapOnField;
};

// Builds the battle field into the scene being built: the camera, the field with its collider and tap
// detector, the enemy container with one template per enemy type (generated low-poly meshes, several
// flat-colour looks and a 2D collider each), the pooled tap effects, the enemy's health, the passive
// damage with its clock, the tap damage and the spawner. Nothing fights until a level flow spawns.
BattleField BuildBattleField();

} // namespace Idle::Content
