#pragma once

#include "upgrades/ItemBooster.h"

namespace Idle::Game::UI {

// A shop offer paid with gems.
class RewardCoinsItemBooster final : public ItemBooster {
public:
    struct Fields : ItemBoosterFields {
        int _price = 0;                              // in gems
        Engine::Handle<Engine::TextLabel> _tmpPrice; // shows the price
    };
    Fields fields;

    RewardCoinsItemBooster() : ItemBooster(fields) {}

    // Keeps the game state and shows the price.
    void Init(Game::GameInfo& gameInfo) override;

protected:
    // Spends the price in gems and grants the booster; too few gems do nothing.
    void ActivateBoostButton() override;
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Idle::Game::UI
