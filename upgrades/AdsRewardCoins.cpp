/*
 * Offers the AdsCoins booster for a watched reward video and drives the button, caption and
 * countdown. Init supplies the boosters, and enabling starts following the video access, whose
 * states go to ShowAccess. A press asks for a video; GetReward then counts it and hands the
 * booster to the countdown.
 */
#include "upgrades/AdsRewardCoins.h"

#include "services/Localization.h"
#include "ui/Reference.h"
#include "upgrades/BoosterDuration.h"
#include "upgrades/RewardVideo.h"

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

void AdsRewardCoins::Awake() {
    _countdown.Follow({fields._switchTwoObject, fields._timer, fields._tmpTimer, fields._activateBoostButton},
                      [this] { ActivateBoostButton(); }, [this] { OnEndTimer(); });
}

void AdsRewardCoins::OnEnable() {
    FollowAccess();
}

void AdsRewardCoins::OnDisable() {
    _access.Stop();
}

void AdsRewardCoins::FollowAccess() {
    // The source is null when enabling comes before Init; Init then follows again with the real
    // one.
    _access.Follow(*this, _boosters ? &_boosters->Videos() : nullptr,
                   [this](const BoosterVideoAccess::State& access) { ShowAccess(access); });
}

void AdsRewardCoins::Init(GameInfoBoosters& boosters) {
    _boosters = &boosters;
    _boosterSaveData = boosters.Find(BoosterType::AdsCoins);
    if (_boosterSaveData) _countdown.ShowCountdown(_boosterSaveData->EndTime());
    // While disabled, following is left to the next OnEnable.
    if (IsActiveAndEnabled()) FollowAccess();
}

void AdsRewardCoins::ChangeLocalization() {
    if (IsActiveAndEnabled()) ShowAccess(_access.Current());
}

void AdsRewardCoins::ShowAccess(const BoosterVideoAccess::State& access) {
    // The button takes the access also while its countdown hides it, so it is right when it shows.
    if (Engine::Button* button = fields._activateBoostButton.Get()) button->SetInteractable(access.MayAsk());
    Engine::TextLabel* status = fields._tmpStatus.Get();
    if (!status) return;
    // The wait wins over readiness: with 90 seconds left and a video ready, the caption still
    // shows the wait.
    if (access.waitSeconds > 0)
        status->SetText(BoosterVideoAccess::WaitText(access.waitSeconds));
    else
        status->SetText(GameSpace::LocalizedText(access.ready ? fields._keyReady : fields._keyNotReady));
}

void AdsRewardCoins::ActivateBoostButton() {
    // Asks for the access again at the press instead of relying on the button's look.
    if (!_access.Current().MayAsk()) return;
    ShowRewardVideo(*this, &AdsRewardCoins::GetReward);
}

void AdsRewardCoins::GetReward() {
    if (!_boosters) return;
    _boosters->Videos().Add();
    _countdown.Grant(*_boosters, BoosterType::AdsCoins, RewardButtonBoosterDuration, _boosterSaveData);
}

void AdsRewardCoins::OnEndTimer() {
    // Forgets the record when the countdown ends, so no pointer to it is kept.
    _boosterSaveData = nullptr;
}

void AdsRewardCoins::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._switchTwoObject);
    map.Remap(fields._timer);
    map.Remap(fields._tmpTimer);
    map.Remap(fields._activateBoostButton);
    map.Remap(fields._tmpStatus);
}

} // namespace Idle::Game::UI
