#pragma once

#include "upgrades/BoosterVideoAccess.h"
#include "upgrades/ItemBooster.h"

namespace Idle::Game::UI {

// A shop offer paid by watching a rewarded video. Its button can be pressed only while a video
// is ready and the limit on videos leaves room; while the limit holds, the offer says when the
// next video may be watched.
class AdsRewardCoinsItemBooster final : public ItemBooster {
public:
    struct Fields : ItemBoosterFields {
        Engine::Handle<Engine::TextLabel> _tmpWait;    // shown while the limit holds; may be unset
        Engine::Handle<Engine::GameObject> _offerLine; // hidden while the wait shows; may be unset
    };
    Fields fields;

    AdsRewardCoinsItemBooster() : ItemBooster(fields) {}

    // Keeps the game state.
    void Init(Game::GameInfo& gameInfo) override;
    // Lets the button be pressed only while a video may be watched, following the ads front and the
    // videos watched while enabled.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Shows a video if one may be watched; the booster comes only once it is watched to the end.
    void ActivateBoostButton() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void FollowAccess();
    void ShowAccess(const BoosterVideoAccess::State& access);
    void GetReward();

    BoosterVideoAccess _access;
};

} // namespace Idle::Game::UI
