#pragma once

#include "battle/DamageDealer.h"
#include "battle/TapDamageDealer.h"
#include "ui/Reference.h"
#include "upgrades/ItemCatalyst.h"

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

protected:
    void OnCloned(const Engine::CloneMap& map) override {
        ItemCatalyst::OnCloned(map);
        map.Remap(fields._target);
    }
    void ApplyBoost(double boost) override {
        VeskoLibrary::UI::Require(fields._target).SetBoost(boost / 100 + 1);
    }
};

// The catalyst row that boosts the turrets' damage (the passive damage total).
using DamageItemCatalyst = TargetItemCatalyst<DamageDealer>;
// The catalyst row that boosts the damage of a tap.
using TapDamageItemCatalyst = TargetItemCatalyst<TapDamageDealer>;

} // namespace Idle::Game::UI
