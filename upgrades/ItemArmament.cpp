/*
 * Runs a turret's row: prices a purchase, spends the coins, raises the saved upgrade number and
 * shows the new damage, gain and price. Init comes first; it rebuilds the price from the saved
 * number. Two prices are kept: the unrounded cost of the next single upgrade, and the cost of the
 * whole purchase derived from it. A click buys the count and cost left by the last Price call,
 * which a change of the multiplier, or of the balance at Max, renews.
 */
#include "upgrades/ItemArmament.h"

#include "battle/AnalyticsSerivce.h"
#include "core/Enums.h"
#include "engine/GameObject.h"
#include "services/Audio.h"
#include "services/Localization.h"
#include "state/SaveDocument.h"
#include "ui/Reference.h"
#include "upgrades/RowButton.h"
#include "upgrades/RowText.h"

#include <algorithm>

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

void ItemArmament::Init(ArmamentSavedData& armamentSavedData,
                        std::shared_ptr<const Data::ArmamentData> armamentData, CurrencyScn& coins,
                        ItemArmament* nextItemArmament, Multiplier& multiplier) {
    _click = ButtonOf(fields._switchColorButtonUpgrade).OnClick.Connect([this] { Upgrade(); });
    _armamentSavedData = &armamentSavedData;
    _armamentData = std::move(armamentData);
    _coins = &coins;
    _multiplier = &multiplier;
    _nextItemArmament = nextItemArmament;

    Require(fields._icon).SetSprite(_armamentData->Icon);
    Require(fields._localizationNameWeapon).SetKeyLocalization(_armamentData->NameKeyLoc);
    const int upgrades = armamentSavedData.UpgradeNumber();
    // The saved number alone restores the price: after 2 upgrades the next costs the start price
    // times 1.07 * 1.07 = 1.1449.
    _upgradeCostNextLevel =
        _armamentData->StartPriceUpgrade * ScientificNotation::Pow(CoefUpgradeCost, upgrades);
    // RenderDamage below already draws the price, before the multiplier is applied, so a cost must
    // stand here first.
    _currentUpgradeCost = _upgradeCostNextLevel;
    if (upgrades == 0) {
        Require(fields._tmpLevel).GetGameObject().SetActive(false);
        RenderDamage(_armamentData->Damage); // an unbought turret shows its first upgrade
    }
    _modulesChange = armamentSavedData.OnChangeCountModules.Connect(this, &ItemArmament::ChangeCountModules);
    _multiplierChange = multiplier.OnChange.Connect(this, &ItemArmament::RecalculatePriceUpgrade);
    RecalculatePriceUpgrade(multiplier.Value());
}

void ItemArmament::Show(bool isPreView) {
    GetGameObject().SetActive(true);
    if (isPreView) {
        Require(fields._icon).SetColor({0, 0, 0, 1});
        return;
    }
    Require(fields._icon).SetColor({1, 1, 1, 1});
    Require(fields._tmpLevel).GetGameObject().SetActive(true);
    RecalculateDamage();
    // Rows have to be revealed from the top down: this blackens the next row's icon even if that
    // row was revealed before. A preview returns earlier, so the chain stops one row below.
    if (ItemArmament* next = _nextItemArmament.Get()) next->Show(true);
}

void ItemArmament::OnEnable() {
    if (!_coins) return;  // not filled yet: Init prices the row when it comes
    ChangeLocalization(); // the language may have changed while the row was hidden
    // Balance changes are missed while the row is disabled, so the current value is applied by
    // hand before listening again.
    ChangeCoins(_coins->Value());
    _coinsChange = _coins->OnChange.Connect(this, &ItemArmament::ChangeCoins);
}

void ItemArmament::OnDisable() {
    _coinsChange.Disconnect();
}

// Each handle in Fields has its line here; a new one needs its own, or the clone keeps the handle
// as copied.
void ItemArmament::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._icon);
    map.Remap(fields._localizationNameWeapon);
    map.Remap(fields._tmpDamage);
    map.Remap(fields._tmpLevel);
    map.Remap(fields._tmpPriceUpgrade);
    map.Remap(fields._switchColorButtonUpgrade);
    map.Remap(fields._tmpGain);
    map.Remap(fields._bestMark);
}

void ItemArmament::SetBestMark(bool best) {
    Engine::GameObject* mark = fields._bestMark.Get();
    if (mark && mark->ActiveSelf() != best) mark->SetActive(best);
}

void ItemArmament::Upgrade() {
    // At Max a balance change reprices the row and overwrites _count, so the quantity being paid
    // for is copied before the coins are spent.
    const int count = _count; // as priced: Max priced what the balance allows
    if (count == 0) return;
    if (!_coins->TrySpend(_currentUpgradeCost)) return;
    GameSpace::Sounds::Play(TypeSound::Purchase);
    const int upgrades = _armamentSavedData->UpgradeNumber();
    if (upgrades == 0) {
        // The saved number is still 0 here, so this reveal computes a damage of zero. For a turret
        // of damage 5 bought ten at once, listeners first get 0 and then, from the last line of
        // this method, 50.
        Show(false);
        SendFirstUpgrade();
    }
    _armamentSavedData->SetUpgradeNumber(upgrades + count);
    // The next price moves on by one factor per upgrade bought. Above the stepwise limit a single
    // power replaces the loop, so a large Max purchase takes no longer.
    if (count <= LargestStepwiseCount)
        for (int i = 0; i < count; ++i) _upgradeCostNextLevel = _upgradeCostNextLevel * CoefUpgradeCost;
    else
        _upgradeCostNextLevel = _upgradeCostNextLevel * PowerFromLogs(CoefUpgradeCost, count);
    // Both the saved number and the next cost must be up to date by now: the first sets how many
    // upgrades still fit, the second what they cost.
    RecalculatePriceUpgrade(Require(_multiplier).Value());
    RecalculateDamage();
}

void ItemArmament::SendFirstUpgrade() const {
    const std::string name = Joined({FirstUpgradeEventName, "_", Enums::NameOf(_armamentData->ArmamentType)});
    AnalyticsSerivce::Track(name, AnalyticsData(static_cast<double>(_armamentData->ArmamentType), name));
}

// The save refuses upgrade numbers beyond its limit, so a purchase never goes past it: near the
// limit fewer upgrades are priced and bought, and at it the row says so instead of a price.
int ItemArmament::PurchaseCount(int wanted) const {
    // With room for 3 more, 10 wanted gives 3. The inner max keeps clamp's upper bound from
    // falling below its lower one, which clamp does not allow, so a number above the limit gives
    // 0.
    const int room = Data::SaveDocumentLimits::MaxUpgradeNumber - _armamentSavedData->UpgradeNumber();
    return std::clamp(wanted, 0, std::max(room, 0));
}

void ItemArmament::RecalculatePriceUpgrade(int multiplier) {
    if (multiplier == Multiplier::Max) return ChangeCoins(_coins->Value()); // priced by the balance
    Price(PurchaseCount(multiplier));
    // A fixed quantity keeps its price whatever the balance, so this call only switches the button
    // for the new price.
    ChangeCoins(_coins->Value());
}

void ItemArmament::Price(int count) {
    // A count of 0 is kept as it is: the row then shows the price of one upgrade, but Upgrade
    // returns without buying.
    _count = count;
    const int priced = std::max(count, 1); // nothing affordable: the next single upgrade's price
    // At a next cost of 100, three upgrades come to 100 + 107 + 114.49 = 321.49 before rounding.
    _currentUpgradeCost = priced <= LargestStepwiseCount
                              ? SumOfRisingPrices(_upgradeCostNextLevel, CoefUpgradeCost, priced)
                              : RisingPriceSum(_upgradeCostNextLevel, CoefUpgradeCost, priced).ToInt();
    RenderPrice();
    RenderGain();
}

ScientificNotation ItemArmament::NextPurchaseGain() const {
    const int modules = _armamentSavedData->CountModules();
    // Damage 5, ten upgrades, 2 modules and a boost of 2 give 5 * 10 * 1.5 * 2 = 150. With a count
    // of 0 it is the gain of one upgrade, matching the price shown.
    return (_armamentData->Damage * static_cast<double>(std::max(_count, 1))) * ((1.0 + modules * 0.25) * _damageBoost);
}

// May come before Init: the boost is kept, and RenderGain does nothing until the row has its
// record.
void ItemArmament::SetDamageBoost(double boost) {
    _damageBoost = boost;
    RenderGain();
}

void ItemArmament::RenderGain() {
    Engine::TextLabel* gain = fields._tmpGain.Get();
    if (!gain || !_armamentSavedData) return;
    // A turret at the save's limit gains nothing more.
    gain->SetText(PurchaseCount(1) == 0 ? std::string() : LocalizedWith("Row_Gain", NextPurchaseGain().ToString()));
    OnChangeOffer.Raise();
}

void ItemArmament::RenderPrice() {
    const bool atLimit = PurchaseCount(1) == 0;
    Require(fields._tmpPriceUpgrade)
        .SetText(atLimit ? GameSpace::LocalizedText("Row_AtLimit") : _currentUpgradeCost.ToString());
}

void ItemArmament::RecalculateDamage() {
    const int upgrades = _armamentSavedData->UpgradeNumber();
    const int modules = _armamentSavedData->CountModules();
    // Damage 5 with 10 upgrades and 2 modules is 5 * 10 * 1.5 = 75. The boost is left out; only
    // the gain includes it.
    const ScientificNotation damage =
        (_armamentData->Damage * static_cast<double>(upgrades)) * (1.0 + modules * 0.25);
    // Raised before _damage is overwritten, since listeners receive the old value along with the
    // new.
    if (OnChangeDamage.HasListeners()) OnChangeDamage.Raise(_damage, damage);
    _damage = damage;
    RenderDamage(_damage);
    RenderGain(); // a module more or less changes what the next upgrade adds
}

void ItemArmament::ChangeCountModules(int previousModules, int currentModules) {
    (void)previousModules;
    (void)currentModules;
    RecalculateDamage();
}

void ItemArmament::ChangeCoins(ScientificNotation value) {
    const Multiplier* multiplier = _multiplier.Get();
    if (multiplier && multiplier->Value() == Multiplier::Max) {
        // Asking for the save's whole limit returns the room left, which caps what the balance may
        // buy.
        const int most = PurchaseCount(Data::SaveDocumentLimits::MaxUpgradeNumber);
        const int count = AffordableCount(_upgradeCostNextLevel, CoefUpgradeCost, value, most);
        Price(count);
        // The sum of a hundred or fewer is the rounded stepwise one, which may lie a little above.
        if (count > 1 && value < _currentUpgradeCost) Price(count - 1);
    }
    // Enabled exactly when the purchase would go through, a balance equal to the price included.
    const bool buyable = PurchaseCount(1) > 0 && value >= _currentUpgradeCost;
    Require(fields._switchColorButtonUpgrade).TrySwitch(buyable, false);
}

void ItemArmament::RenderDamage(ScientificNotation damage) {
    // Kept apart from _damage: an unbought turret shows its first upgrade's damage while _damage
    // stays zero.
    _shownDamage = damage;
    ChangeLocalization();
}

void ItemArmament::ChangeLocalization() {
    if (!_armamentSavedData) return;
    RenderPrice();
    Require(fields._tmpDamage).SetText(CaptionedValue("Row_Dps", _shownDamage.ToString()));
    Require(fields._tmpLevel)
        .SetText(CaptionedValue("Row_Level", _armamentSavedData->UpgradeNumber().ToString()));
    RenderGain();
}

} // namespace Idle::Game::UI
