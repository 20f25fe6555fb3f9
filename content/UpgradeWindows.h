#pragma once

#include "content/BattleScene.h"
#include "content/GameWindows.h"

namespace Idle::Content {

// Names of the upgrade windows' own objects, for input scripts and tests (the rows' buttons are
// named by the windows when they build the rows: "Upgrade Turret1", "Fit Module Turret1", ...).
inline constexpr const char* MultiplierButtonName = "Multiplier Button";
inline constexpr const char* TurretListName = "Turrets List";
inline constexpr const char* ModuleListName = "Modules List";
inline constexpr const char* ModulesCounterName = "Modules Counter";
inline constexpr const char* ModulesNoTurretName = "Modules No Turret"; // shown until a turret is bought

// Fills the content areas of the turret, module and catalyst windows during a scene build: the
// multiplier button and the scrolling list with its row template in the turret window, the module
// counter and its list in the module window, and the tap and turret damage catalyst rows.
void BuildUpgradeWindows(const GameWindows& windows, const BattleField& field);

} // namespace Idle::Content
