#pragma once

#include "core/ScientificNotation.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "services/ILocalizationItem.h"
#include "services/LocalizationTmp.h"
#include "state/ArmamentSavedData.h"
#include "state/CurrencyScn.h"
#include "state/Modules.h"
#include "ui/SwitchButtonColorActivity.h"
#include "upgrades/ArmamentData.h"

#include <memory>

namespace Idle::Game::UI {

// One turret's module row: fits a module for 20 grols while there is module space, removes one for
// a refund of 10. Hidden until the turret has been bought.
class ItemModule final : public Engine::Component, public ILocalizationItem {
public:
    struct Fields {
        Engine::Handle<Engine::Image> _icon;
        Engine::Handle<GameSpace::LocalizationTmp> _localizationNameWeapon;
        Engine::Handle<Engine::TextLabel> _tmpDamage;                                          // "DMG: + 50%"
        Engine::Handle<Engine::TextLabel> _tmpCount;                                           // "Modules: 2"
        Engine::Handle<Engine::TextLabel> _tmpPriceUpgrade;                                    // "20"
        Engine::Handle<VeskoLibrary::UI::SwitchButtonColorActivity> _switchColorButtonUpgrade; // fit
        Engine::Handle<VeskoLibrary::UI::SwitchButtonColorActivity> _switchColorButtonSell;    // remove
    };
    Fields fields;

    // Grol price of one module; a removed one refunds half.
    static constexpr int Price = 20;
    static constexpr int Refund = Price / 2;
    // Damage bonus of one module, in percent.
    static constexpr int BonusPercent = 25;

    void Init(ArmamentSavedData& armamentSavedData,
              const std::shared_ptr<const Data::ArmamentData>& armamentData, CurrencyScn& grols,
              Modules& modules);

    [[nodiscard]] const ArmamentSavedData* SavedData() const { return _armamentSavedData; }

    void ChangeLocalization() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Show(int upgradePrevious, int upgradeCurrent);
    void Upgrade();
    void Sell();
    void Render();
    void ChangeGrols(ScientificNotation value);
    void ChangeSellModules(int previous, int current);
    void ChangeMaxModules(int used, int max);

    ArmamentSavedData* _armamentSavedData = nullptr;
    CurrencyScn* _grols = nullptr;
    Modules* _modules = nullptr;

    // From Init until the row goes (the first upgrade until it came); the rest while enabled.
    Engine::ScopedConnection _fitClick;
    Engine::ScopedConnection _sellClick;
    Engine::ScopedConnection _firstUpgrade;
    Engine::ScopedConnection _grolsChange;
    Engine::ScopedConnection _countChange;
    Engine::ScopedConnection _modulesChange;
};

} // namespace Idle::Game::UI
