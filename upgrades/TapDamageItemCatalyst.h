#pragma once

#include "battle/TapDamageDealer.h"
#include "upgrades/ItemCatalyst.h"

namespace Idle::Game::UI {

// The catalyst row that boosts the damage of a tap.
class TapDamageItemCatalyst final : public ItemCatalyst {
public:
    struct Fields : ItemCatalystFields {
        Engine::Handle<TapDamageDealer> _tapDamageDealer; // the boosted target
    };
    Fields fields;

    TapDamageItemCatalyst() : ItemCatalyst(fields) {}

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void ApplyBoost(double boost) override;
};

} // namespace Idle::Game::UI
