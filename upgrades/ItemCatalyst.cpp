/*
 * Sells a catalyst's levels one at a time for grols and hands the resulting percentage to the
 * kind's ApplyBoost. Init rebuilds the next cost and the boost from the saved level; a purchase
 * raises the level, then the cost, then redraws the row and applies the boost. The kinds steer the
 * sale through Offered and MaxLevel, and call Refresh when what they depend on has changed.
 */
#include "upgrades/ItemCatalyst.h"

#include <algorithm>

#include "core/Culture.h"
#include "services/Audio.h"
#include "services/Localization.h"
#include "state/SaveDocument.h"
#include "ui/Reference.h"
#include "upgrades/RowButton.h"
#include "upgrades/RowText.h"

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

double ItemCatalyst::BoostPercent() const {
    if (!_catalystData) return 0;
    // A StartValue of 5 at level 3 gives 15 percent, which makes a factor of 1.15.
    return _catalystData->StartValue *
           static_cast<double>(static_cast<int>(_catalystSavedData->UpgradeNumber()));
}

void ItemCatalyst::Init(CatalystSavedData& catalystSavedData,
                        std::shared_ptr<const Data::CatalystData> catalystData, CurrencyScn& grols) {
    _click = ButtonOf(_fields->_switchColorButtonUpgrade).OnClick.Connect([this] { Upgrade(); });
    _catalystSavedData = &catalystSavedData;
    _catalystData = std::move(catalystData);
    _grols = &grols;
    Require(_fields->_icon).SetSprite(_catalystData->Icon);
    Require(_fields->_localizationName).SetKeyLocalization(_catalystData->NameKeyLoc);
    const int level = catalystSavedData.UpgradeNumber();
    _upgradeCostNextLevel =
        _catalystData->StartPriceUpgrade * ScientificNotation::Pow(_catalystData->CoefCostUpgrade, level);
    RecalculatePriceUpgrade();
    RecalculateBoost();
}

void ItemCatalyst::OnEnable() {
    if (!_grols) return;  // not filled yet
    ChangeLocalization(); // the language may have changed while the row was hidden
    ChangeGrols(_grols->Value());
    _grolsChange = _grols->OnChange.Connect(this, &ItemCatalyst::ChangeGrols);
}

void ItemCatalyst::OnDisable() {
    _grolsChange.Disconnect();
}

void ItemCatalyst::OnCloned(const Engine::CloneMap& map) {
    map.Remap(_fields->_icon);
    map.Remap(_fields->_localizationName);
    map.Remap(_fields->_tmpBoost);
    map.Remap(_fields->_tmpLevel);
    map.Remap(_fields->_tmpPriceUpgrade);
    map.Remap(_fields->_switchColorButtonUpgrade);
}

void ItemCatalyst::Refresh() {
    // Without grols Init has not run, so a kind may call this before the row is filled.
    if (!_grols) return;
    ChangeLocalization();
    ChangeGrols(_grols->Value());
}

void ItemCatalyst::Upgrade() {
    if (AtLimit() || !Offered()) return;
    if (!_grols->TrySpend(_currentUpgradeCost)) return;
    GameSpace::Sounds::Play(TypeSound::Purchase);
    _catalystSavedData->SetUpgradeNumber(_catalystSavedData->UpgradeNumber() + 1);
    // The factor is applied to the unrounded cost, so rounding does not build up from level to
    // level.
    _upgradeCostNextLevel = _upgradeCostNextLevel * _catalystData->CoefCostUpgrade;
    RecalculatePriceUpgrade();
    RecalculateBoost();
}

// A catalyst is bought one level at a time: the price is the next level's, whole.
void ItemCatalyst::RecalculatePriceUpgrade() {
    _currentUpgradeCost = _upgradeCostNextLevel.ToInt();
    RenderPrice();
    // The price has changed though the balance may not have, so the button is judged again against
    // the new price.
    ChangeGrols(_grols->Value());
}

int ItemCatalyst::MaxLevel() const {
    return Data::SaveDocumentLimits::MaxUpgradeNumber;
}

bool ItemCatalyst::AtLimit() const {
    // A kind's MaxLevel can lower the limit but not raise it past what the save may hold.
    return _catalystSavedData->UpgradeNumber() >= std::min(MaxLevel(), Data::SaveDocumentLimits::MaxUpgradeNumber);
}

void ItemCatalyst::RenderPrice() {
    Require(_fields->_tmpPriceUpgrade)
        .SetText(AtLimit() ? GameSpace::LocalizedText("Row_AtLimit") : _currentUpgradeCost.ToString());
}

void ItemCatalyst::RecalculateBoost() {
    ChangeLocalization();
    // Runs from Init too, whether or not the row is enabled, so a saved boost takes effect without
    // the row being seen.
    ApplyBoost(BoostPercent());
}

void ItemCatalyst::ChangeLocalization() {
    if (!_catalystSavedData) return;
    RenderPrice();
    Require(_fields->_tmpBoost)
        .SetText(Offered() ? Joined({"+", Culture::Display().FormatGeneral(BoostPercent()), "%"})
                           : GameSpace::LocalizedText("Row_NeedsTurret"));
    const std::string level = CaptionedValue("Row_Level", _catalystSavedData->UpgradeNumber().ToString());
    const std::string effect = Effect();
    Require(_fields->_tmpLevel).SetText(effect.empty() ? level : Joined({level, " · ", effect}));
}

void ItemCatalyst::ChangeGrols(ScientificNotation value) {
    // Enabled exactly when the purchase would go through, a balance equal to the price included.
    Require(_fields->_switchColorButtonUpgrade)
        .TrySwitch(Offered() && !AtLimit() && value >= _currentUpgradeCost, false);
}

} // namespace Idle::Game::UI
