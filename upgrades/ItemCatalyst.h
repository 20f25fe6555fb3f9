#pragma once

#include "core/ScientificNotation.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "services/ILocalizationItem.h"
#include "services/LocalizationTmp.h"
#include "state/CatalystSavedData.h"
#include "state/CurrencyScn.h"
#include "ui/SwitchButtonColorActivity.h"
#include "upgrades/CatalystData.h"

#include <memory>
#include <string>

namespace Idle::Game::UI {

// What every catalyst row's scene data sets; the kinds' own field structs derive from it, so that
// cloning a kind (which copies its `fields`) keeps these too.
struct ItemCatalystFields {
    ::CatalystType _catalystType = ::CatalystType::Null; // the row's catalyst
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<GameSpace::LocalizationTmp> _localizationName;
    Engine::Handle<Engine::TextLabel> _tmpBoost;        // "+15"
    Engine::Handle<Engine::TextLabel> _tmpLevel;        // "Level: 3"
    Engine::Handle<Engine::TextLabel> _tmpPriceUpgrade; // the grol price of the next level
    Engine::Handle<VeskoLibrary::UI::SwitchButtonColorActivity> _switchColorButtonUpgrade;
};

// One catalyst row: a percentage boost bought one level at a time with grols, the price growing by
// the asset's factor per level. Each kind applies the boost (1 + percentage / 100) to its target.
class ItemCatalyst : public Engine::Component, public ILocalizationItem {
public:
    [[nodiscard]] ::CatalystType CatalystType() const { return _fields->_catalystType; }
    // The grol price of the next level, rounded by ToInt.
    [[nodiscard]] ScientificNotation CurrentUpgradeCost() const { return _currentUpgradeCost; }
    // The boost in percent now.
    [[nodiscard]] double BoostPercent() const;
    [[nodiscard]] const CatalystSavedData* SavedData() const { return _catalystSavedData; }
    [[nodiscard]] const Data::CatalystData* CatalystData() const { return _catalystData.get(); }
    // The row's authored parts, whatever its kind.
    [[nodiscard]] const ItemCatalystFields& RowFields() const { return *_fields; }

    // Fills the row from its record and asset, prices it and applies the saved boost.
    void Init(CatalystSavedData& catalystSavedData, std::shared_ptr<const Data::CatalystData> catalystData,
              CurrencyScn& grols);

    void ChangeLocalization() override;
    void OnEnable() override;
    void OnDisable() override;

    // Whether the row sells its next level now (a catalyst may wait for what it boosts to exist).
    [[nodiscard]] bool IsOffered() const { return Offered(); }

protected:
    explicit ItemCatalyst(ItemCatalystFields& fields) : _fields(&fields) {}
    void OnCloned(const Engine::CloneMap& map) override;
    // Sets the target's boost to boost / 100 + 1.
    virtual void ApplyBoost(double boost) = 0;
    // Whether the row sells now; when not, its boost line says what it needs.
    [[nodiscard]] virtual bool Offered() const { return true; }
    // What the boost gives now, appended to the level line ("" for nothing).
    [[nodiscard]] virtual std::string Effect() const { return ""; }
    // Shows the texts and the button again, after the target changed.
    void Refresh();
    // The highest level sold (by default what a save may hold).
    [[nodiscard]] virtual int MaxLevel() const;

private:
    void Upgrade();
    void RecalculatePriceUpgrade();
    // Whether the catalyst stands at the save's limit of levels, where nothing more is sold.
    [[nodiscard]] bool AtLimit() const;
    void RenderPrice();
    void RecalculateBoost();
    void ChangeGrols(ScientificNotation value);

    ItemCatalystFields* _fields;
    CatalystSavedData* _catalystSavedData = nullptr;
    std::shared_ptr<const Data::CatalystData> _catalystData;
    CurrencyScn* _grols = nullptr;
    ScientificNotation _currentUpgradeCost;
    ScientificNotation _upgradeCostNextLevel;
    Engine::ScopedConnection _click;       // from Init until the row goes
    Engine::ScopedConnection _grolsChange; // while enabled
};

} // namespace Idle::Game::UI
