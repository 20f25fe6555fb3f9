#pragma once

#include "upgrades/ItemBooster.h"

namespace Idle::Game::UI {

// A shop offer paid by watching a rewarded video. Its button can be pressed only while a video
// is ready.
class AdsRewardCoinsItemBooster final : public ItemBooster {
public:
    struct Fields : ItemBoosterFields {};
    Fields fields;

    AdsRewardCoinsItemBooster() : ItemBooster(fields) {}

    // Keeps the game state.
    void Init(Game::GameInfo& gameInfo) override { _gameInfo = &gameInfo; }
    // Lets the button be pressed only while a video is ready, following the ads front while enabled.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Shows a video if one is ready; the booster comes only once it is watched to the end.
    void ActivateBoostButton() override;

private:
    void GetReward() { GrantBooster(); }

    Engine::ScopedConnection _readiness;
};

} // namespace Idle::Game::UI
