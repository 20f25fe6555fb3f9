#pragma once

#include "battle/IDamageReporter.h"
#include "core/ScientificNotation.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "services/ILocalizationItem.h"
#include "services/LocalizationTmp.h"
#include "state/ArmamentSavedData.h"
#include "state/CurrencyScn.h"
#include "ui/SwitchButtonColorActivity.h"
#include "upgrades/ArmamentData.h"
#include "upgrades/Multiplier.h"

#include <memory>
#include <string>

namespace Idle::Game::UI {

// One turret row: icon, name, damage per second, level and the coin price of the next purchase of
// as many upgrades as the multiplier says (7 % dearer per upgrade). Hidden until the turret above is
// bought, then in preview (black icon), revealed at its first purchase. Every change of its damage
// is reported as (previous, current) to the passive damage.
class ItemArmament final : public Engine::Component, public IDamageReporter, public ILocalizationItem {
public:
    struct Fields {
        Engine::Handle<Engine::Image> _icon; // black in preview, white once revealed
        Engine::Handle<GameSpace::LocalizationTmp> _localizationNameWeapon;
        Engine::Handle<Engine::TextLabel> _tmpDamage;       // "DPS: 75"
        Engine::Handle<Engine::TextLabel> _tmpLevel;        // "Level: 10"; hidden until revealed
        Engine::Handle<Engine::TextLabel> _tmpPriceUpgrade; // the price of the next purchase
        Engine::Handle<VeskoLibrary::UI::SwitchButtonColorActivity> _switchColorButtonUpgrade;
        Engine::Handle<Engine::TextLabel> _tmpGain; // "+12 DPS": what the next purchase adds; optional
        Engine::Handle<Engine::GameObject> _bestMark; // on the price button of the best buy; optional
    };
    Fields fields;

    // Price growth per upgrade.
    static constexpr double CoefUpgradeCost = 1.07;
    // Purchases of up to this many are priced and counted step by step; larger ones ("Max") in
    // closed form.
    static constexpr int LargestStepwiseCount = 100;
    // Base of the analytics event sent at a turret's first purchase ("Armament_First_Upgrade_Turret3").
    static constexpr const char* FirstUpgradeEventName = "Armament_First_Upgrade";

    // Fills the row from its record and asset and prices it; next is the row below (none for the last).
    void Init(ArmamentSavedData& armamentSavedData, std::shared_ptr<const Data::ArmamentData> armamentData,
              CurrencyScn& coins, ItemArmament* nextItemArmament, Multiplier& multiplier);
    // Activates the row, in preview (black icon) or revealed (which also previews the next row).
    void Show(bool isPreView);

    // The price of the next purchase at the current multiplier, rounded by ToInt.
    [[nodiscard]] ScientificNotation CurrentUpgradeCost() const { return _currentUpgradeCost; }
    // The price of the single next upgrade, never rounded.
    [[nodiscard]] ScientificNotation UpgradeCostNextLevel() const { return _upgradeCostNextLevel; }
    // What the next purchase (at the current quantity) adds to the damage per second shown on the
    // HUD, that is with the turrets' boost.
    [[nodiscard]] ScientificNotation NextPurchaseGain() const;
    // The turrets' boost (the main damage catalyst), by which the gain is shown.
    void SetDamageBoost(double boost);
    // Shows or hides the mark of the best damage per coin.
    void SetBestMark(bool best);
    // Raised after the price or the gain of the next purchase changed.
    Engine::Event<> OnChangeOffer;

    // The turret's damage per second now (zero until first computed).
    [[nodiscard]] ScientificNotation Damage() const { return _damage; }
    [[nodiscard]] const Data::ArmamentData* ArmamentData() const { return _armamentData.get(); }
    [[nodiscard]] const ArmamentSavedData* SavedData() const { return _armamentSavedData; }

    void ChangeLocalization() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Upgrade();
    // How many of the wanted upgrades fit below the save's limit (0 once the turret is at it).
    [[nodiscard]] int PurchaseCount(int wanted) const;
    void RecalculatePriceUpgrade(int multiplier);
    void RenderPrice();
    void RecalculateDamage();
    void ChangeCountModules(int previousModules, int currentModules);
    void ChangeCoins(ScientificNotation value);
    void RenderDamage(ScientificNotation damage);
    void RenderGain();
    // Prices count upgrades in a row (at least the next single one) and shows price and gain.
    void Price(int count);
    void SendFirstUpgrade() const;

    ArmamentSavedData* _armamentSavedData = nullptr;
    std::shared_ptr<const Data::ArmamentData> _armamentData;
    CurrencyScn* _coins = nullptr;
    ScientificNotation _damage;
    ScientificNotation _currentUpgradeCost;
    ScientificNotation _upgradeCostNextLevel;
    Engine::Handle<Multiplier> _multiplier;
    Engine::Handle<ItemArmament> _nextItemArmament;
    ScientificNotation _shownDamage; // shown after "DPS:", kept for a change of language or notation
    int _count = 1; // the quantity the price is for
    double _damageBoost = 1;

    // From Init until the row goes; the coins only while enabled.
    Engine::ScopedConnection _click;
    Engine::ScopedConnection _modulesChange;
    Engine::ScopedConnection _multiplierChange;
    Engine::ScopedConnection _coinsChange;
};

} // namespace Idle::Game::UI
