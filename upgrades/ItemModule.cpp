/*
 * Runs a turret's module row: fits a module for grols while the shared Modules has room, sells one
 * for a refund, and shows the count and its bonus. The count lives in the turret's record; while
 * enabled, the row follows the record, the grols and Modules through their events. For a turret
 * not yet bought, a connection made in Init activates the row at its first upgrade.
 */
#include "upgrades/ItemModule.h"

#include "engine/GameObject.h"
#include "services/Audio.h"
#include "ui/Reference.h"
#include "upgrades/RowButton.h"
#include "upgrades/RowText.h"

#include <string>

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

void ItemModule::Init(ArmamentSavedData& armamentSavedData,
                      const std::shared_ptr<const Data::ArmamentData>& armamentData, CurrencyScn& grols,
                      Modules& modules) {
    _fitClick = ButtonOf(fields._switchColorButtonUpgrade).OnClick.Connect([this] { Upgrade(); });
    _sellClick = ButtonOf(fields._switchColorButtonSell).OnClick.Connect([this] { Sell(); });
    _armamentSavedData = &armamentSavedData;
    _grols = &grols;
    _modules = &modules;
    Require(fields._icon).SetSprite(armamentData->Icon);
    Require(fields._localizationNameWeapon).SetKeyLocalization(armamentData->NameKeyLoc);
    Require(fields._tmpPriceUpgrade).SetText(std::to_string(Price));
    // Only an unbought turret has to be waited for; otherwise Init leaves the row's active state
    // alone.
    if (armamentSavedData.UpgradeNumber() == 0)
        _firstUpgrade = armamentSavedData.OnChangeUpgradeNumber.Connect(this, &ItemModule::Show);
}

void ItemModule::Show(int upgradePrevious, int upgradeCurrent) {
    (void)upgradePrevious;
    (void)upgradeCurrent;
    // Left connected, this would activate the row again at later upgrades.
    _firstUpgrade.Disconnect();
    GetGameObject().SetActive(true);
}

void ItemModule::OnEnable() {
    if (!_armamentSavedData) return; // not filled yet
    ChangeGrols(_grols->Value());
    // The previous count is ignored, so 0 will do; the call sets the sell button and also draws
    // the texts.
    ChangeSellModules(0, _armamentSavedData->CountModules());
    ChangeMaxModules(_modules->Used(), _modules->Max());
    _grolsChange = _grols->OnChange.Connect(this, &ItemModule::ChangeGrols);
    _countChange = _armamentSavedData->OnChangeCountModules.Connect(this, &ItemModule::ChangeSellModules);
    _modulesChange = _modules->OnChange.Connect(this, &ItemModule::ChangeMaxModules);
}

void ItemModule::OnDisable() {
    _grolsChange.Disconnect();
    _countChange.Disconnect();
    _modulesChange.Disconnect();
}

void ItemModule::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._icon);
    map.Remap(fields._localizationNameWeapon);
    map.Remap(fields._tmpDamage);
    map.Remap(fields._tmpCount);
    map.Remap(fields._tmpPriceUpgrade);
    map.Remap(fields._switchColorButtonUpgrade);
    map.Remap(fields._switchColorButtonSell);
}

void ItemModule::Upgrade() {
    // Room is checked before spending, so a full set costs no grols.
    if (!_modules->IsPlentyRoom()) return;
    if (!_grols->TrySpend(ScientificNotation(Price))) return;
    GameSpace::Sounds::Play(TypeSound::Purchase);
    // A turret row filled from the same record listens to this count and recomputes its damage.
    _armamentSavedData->SetCountModules(_armamentSavedData->CountModules() + 1);
    Render();
}

void ItemModule::Sell() {
    const int count = _armamentSavedData->CountModules();
    // Without a module there is no refund, and the count cannot fall below zero.
    if (count <= 0) return;
    _armamentSavedData->SetCountModules(count - 1);
    _grols->Add(ScientificNotation(Refund));
}

void ItemModule::Render() {
    ChangeLocalization();
}

void ItemModule::ChangeLocalization() {
    if (!_armamentSavedData) return;
    const int count = _armamentSavedData->CountModules();
    // The bonus adds up per module and does not compound, like the 0.25 per module in the turret
    // row's damage.
    const std::string bonus = Joined({"+ ", std::to_string(count * BonusPercent), "%"});
    Require(fields._tmpDamage).SetText(CaptionedValue("Row_Damage", bonus));
    // A count, not a factor: "x0" read as "times zero".
    Require(fields._tmpCount).SetText(CaptionedValue("Row_Modules", std::to_string(count)));
}

void ItemModule::ChangeGrols(ScientificNotation value) {
    // Enabled exactly when fitting would go through, a balance of exactly the price included.
    Require(fields._switchColorButtonUpgrade)
        .TrySwitch(_modules->IsPlentyRoom() && value >= ScientificNotation(Price), false);
}

void ItemModule::ChangeSellModules(int previous, int current) {
    (void)previous;
    Require(fields._switchColorButtonSell).TrySwitch(current > 0, false);
    Render();
}

void ItemModule::ChangeMaxModules(int used, int max) {
    (void)used;
    (void)max;
    // The fit button depends on room as well as balance, so a change of room judges it again with
    // the current grols.
    ChangeGrols(_grols->Value());
}

} // namespace Idle::Game::UI
