#pragma once

#include "engine/Scene.h"

namespace Content {

// Names of the battle field's objects, for scripts and tests that look them up.
inline constexpr const char* BattleObjectName = "Battle";
inline constexpr const char* FieldObjectName = "Battle Field";
inline constexpr const char* EnemyParentName = "Enemy Parent";
inline constexpr const char* TapEffectsName = "Tap Effects";

// Builds the battle field: the camera, the field with its collider and tap detector, the enemy
// container with one template per enemy type (generated low-poly meshes, several flat-colour looks and
// a 2D collider each), the pooled tap effects, the enemy's health, the passive damage with its clock,
// the tap damage, the spawner, and a start that shows a level-1 enemy.
void BuildBattleScene(Engine::Scene& scene);

// The build-list entry of the battle field ("Battle", BuildBattleScene).
[[nodiscard]] Engine::SceneEntry BattleSceneEntry();

} // namespace Content
