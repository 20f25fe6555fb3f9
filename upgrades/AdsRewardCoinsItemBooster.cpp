/*
 * Ties a shop offer's button to whether a reward video may be watched, and grants the booster
 * after one. Init and OnEnable both start following the access, so either may come first. Its
 * states reach ShowAccess, which swaps the offer line for the wait text, and a permitted press
 * leads through the video to GetReward.
 */
#include "upgrades/AdsRewardCoinsItemBooster.h"

#include "upgrades/RewardVideo.h"

namespace Idle::Game::UI {

void AdsRewardCoinsItemBooster::Init(Game::GameInfo& gameInfo) {
    _gameInfo = &gameInfo;
    if (IsActiveAndEnabled()) FollowAccess();
}

void AdsRewardCoinsItemBooster::OnEnable() {
    ItemBooster::OnEnable();
    FollowAccess();
}

void AdsRewardCoinsItemBooster::FollowAccess() {
    _access.Follow(*this, _gameInfo ? &_gameInfo->Boosters().Videos() : nullptr,
                   [this](const BoosterVideoAccess::State& access) { ShowAccess(access); });
}

void AdsRewardCoinsItemBooster::OnDisable() {
    // Stops its own following before the base shuts down, the reverse of OnEnable.
    _access.Stop();
    ItemBooster::OnDisable();
}

void AdsRewardCoinsItemBooster::ShowAccess(const BoosterVideoAccess::State& access) {
    // Also while the countdown hides it, so that it is right when it shows.
    if (Engine::Button* button = fields._activateBoostButton.Get()) button->SetInteractable(access.MayAsk());
    const bool waiting = access.waitSeconds > 0;
    if (Engine::TextLabel* wait = fields._tmpWait.Get()) {
        wait->GetGameObject().SetActive(waiting);
        if (waiting) wait->SetText(BoosterVideoAccess::WaitText(access.waitSeconds));
    }
    // The opposite of the wait label: 30 seconds left shows the wait and hides this line, 0 does
    // the reverse.
    if (Engine::GameObject* line = fields._offerLine.Get()) line->SetActive(!waiting);
}

void AdsRewardCoinsItemBooster::ActivateBoostButton() {
    if (!_access.Current().MayAsk()) return;
    ShowRewardVideo(*this, &AdsRewardCoinsItemBooster::GetReward);
}

void AdsRewardCoinsItemBooster::GetReward() {
    // Without a game state the video is not counted, but GrantBooster is still called.
    if (_gameInfo) _gameInfo->Boosters().Videos().Add();
    GrantBooster();
}

void AdsRewardCoinsItemBooster::OnCloned(const Engine::CloneMap& map) {
    ItemBooster::OnCloned(map);
    map.Remap(fields._tmpWait);
    map.Remap(fields._offerLine);
}

} // namespace Idle::Game::UI
