#pragma once

#include "upgrades/ItemBooster.h"

namespace Idle::Game::UI {

// A shop offer paid with gems. Its button can be pressed only while the gems cover the price.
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
    // Whether the gems cover the offer's price.
    [[nodiscard]] bool Affordable(SecureInt gems) const { return static_cast<int>(gems) >= fields._price; }
    // Follows the gem balance while enabled, so that the button says whether the offer is affordable.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Spends the price in gems and grants the booster; too few gems do nothing.
    void ActivateBoostButton() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void FollowGems();
    void ShowAffordable(SecureInt gems);

    Engine::ScopedConnection _gemsChange;
};

} // namespace Idle::Game::UI
