#pragma once

#include "state/ArmamentType.h"
#include "state/CatalystType.h"

#include <string>

// Names of the rows' buttons, which input scripts and tests press ("Upgrade Turret3").
namespace Idle::Game::UI {

class ItemArmament;
class ItemModule;
class ItemCatalyst;

[[nodiscard]] std::string UpgradeButtonName(ArmamentType type);
[[nodiscard]] std::string FitModuleButtonName(ArmamentType type);
[[nodiscard]] std::string RemoveModuleButtonName(ArmamentType type);
[[nodiscard]] std::string UpgradeButtonName(CatalystType type);

// Name the row object ("Turret3 Row") and its buttons after the turret or catalyst.
void NameArmamentRow(ItemArmament& row, ArmamentType type);
void NameModuleRow(ItemModule& row, ArmamentType type);
void NameCatalystRow(ItemCatalyst& row, CatalystType type);

} // namespace Idle::Game::UI
