#pragma once

#include "battle/DamageDealer.h"
#include "battle/TapDamageDealer.h"
#include "ui/Reference.h"
#include "upgrades/ItemCatalyst.h"
#include "upgrades/RowText.h"

#include <string>
#include <type_traits>

namespace Idle::Game::UI {

// A catalyst row that boosts one target, which takes the boost as a factor through SetBoost.
template <class Target>
class TargetItemCatalyst final : public ItemCatalyst {
public:
    struct Fields : ItemCatalystFields {
        Engine::Handle<Target> _target; // the boosted damage
    };
    Fields fields;

    TargetItemCatalyst() : ItemCatalyst(fields) {}

    // The tap row follows the tap damage while enabled: it waits for a turret (the turrets' share
    // is what it boosts) and shows the damage a tap deals.
    void OnEnable() override {
        ItemCatalyst::OnEnable();
        if constexpr (IsTap)
            if (Target* target = fields._target.Get())
                _targetChange = target->OnChange.Connect([this](ScientificNotation) { Refresh(); });
    }
    void OnDisable() override {
        _targetChange.Disconnect();
        ItemCatalyst::OnDisable();
    }

protected:
    static constexpr bool IsTap = std::is_same_v<Target, TapDamageDealer>;

    [[nodiscard]] bool Offered() const override {
        if constexpr (IsTap) {
            const Target* target = fields._target.Get();
            const DamageDealer* turrets = target ? target->fields.damageDealer.Get() : nullptr;
            return turrets && !turrets->GrossValue().IsZero();
        }
        return true;
    }
    [[nodiscard]] std::string Effect() const override {
        if constexpr (IsTap)
            if (const Target* target = fields._target.Get())
                return LocalizedWith("Row_TapDamage", target->Value().ToString());
        return "";
    }

    void OnCloned(const Engine::CloneMap& map) override {
        ItemCatalyst::OnCloned(map);
        map.Remap(fields._target);
    }
    void ApplyBoost(double boost) override {
        VeskoLibrary::UI::Require(fields._target).SetBoost(boost / 100 + 1);
    }

private:
    Engine::ScopedConnection _targetChange;
};

// The catalyst row that boosts the turrets' damage (the passive damage total).
using DamageItemCatalyst = TargetItemCatalyst<DamageDealer>;
// The catalyst row that boosts the damage of a tap.
using TapDamageItemCatalyst = TargetItemCatalyst<TapDamageDealer>;

} // namespace Idle::Game::UI
