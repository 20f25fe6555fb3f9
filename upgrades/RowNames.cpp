/*
 * Gives rows and their buttons object names built from the turret or catalyst type. The row
 * functions take button names from the same public builders that callers can use, so a name looked
 * up and the name set agree.
 */
#include "upgrades/RowNames.h"

#include "core/Enums.h"
#include "engine/GameObject.h"
#include "ui/Reference.h"
#include "upgrades/ItemArmament.h"
#include "upgrades/ItemCatalyst.h"
#include "upgrades/ItemModule.h"
#include "upgrades/RowButton.h"
#include "upgrades/RowText.h"

namespace Idle::Game::UI {

namespace {

// The name goes on the object of the button the switch shows, not on the switch's own object.
void NameButton(const Engine::Handle<VeskoLibrary::UI::SwitchButtonColorActivity>& sw, std::string name) {
    ButtonOf(sw).GetGameObject().SetName(std::move(name));
}

} // namespace

std::string UpgradeButtonName(ArmamentType type) {
    return Joined({"Upgrade ", Enums::NameOf(type)});
}

std::string FitModuleButtonName(ArmamentType type) {
    return Joined({"Fit Module ", Enums::NameOf(type)});
}

std::string RemoveModuleButtonName(ArmamentType type) {
    return Joined({"Remove Module ", Enums::NameOf(type)});
}

std::string UpgradeButtonName(CatalystType type) {
    return Joined({"Upgrade ", Enums::NameOf(type)});
}

void NameArmamentRow(ItemArmament& row, ArmamentType type) {
    row.GetGameObject().SetName(Joined({Enums::NameOf(type), " Row"}));
    NameButton(row.fields._switchColorButtonUpgrade, UpgradeButtonName(type));
}

// The word Module keeps this row and its buttons apart from the armament row of the same type.
// Here the upgrade switch fits a module and the sell switch removes it.
void NameModuleRow(ItemModule& row, ArmamentType type) {
    row.GetGameObject().SetName(Joined({Enums::NameOf(type), " Module Row"}));
    NameButton(row.fields._switchColorButtonUpgrade, FitModuleButtonName(type));
    NameButton(row.fields._switchColorButtonSell, RemoveModuleButtonName(type));
}

void NameCatalystRow(ItemCatalyst& row, CatalystType type) {
    row.GetGameObject().SetName(Joined({Enums::NameOf(type), " Row"}));
    NameButton(row.RowFields()._switchColorButtonUpgrade, UpgradeButtonName(type));
}

} // namespace Idle::Game::UI
