#pragma once

#include "battle/DamageDealer.h"
#include "upgrades/ItemCatalyst.h"

namespace Idle::Game::UI {

// The catalyst row that boosts the turrets' damage (the passive damage total).
class DamageItemCatalyst final : public ItemCatalyst {
public:
    struct Fields : ItemCatalystFields {
        Engine::Handle<DamageDealer> _damageDealer; // the boosted target
    };
    Fields fields;

    DamageItemCatalyst() : ItemCatalyst(fields) {}

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void ApplyBoost(double boost) override;
};

} // namespace Idle::Game::UI
