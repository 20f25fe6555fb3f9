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
    _readiness = FollowRewardVideoReadiness([this](bool ready) { ShowReadiness(ready); });
}

void AdsRewardCoins::OnDisable() {
    _readiness.Disconnect();
}

void AdsRewardCoins::Init(GameInfoBoosters& boosters) {
    _boosters = &boosters;
    _boosterSaveData = boosters.Find(BoosterType::AdsCoins);
    if (_boosterSaveData) _countdown.ShowCountdown(_boosterSaveData->EndTime());
}

void AdsRewardCoins::ChangeLocalization() {
    _shownReady = -1;
    if (IsActiveAndEnabled()) ShowReadiness(IsRewardVideoReady());
}

void AdsRewardCoins::ShowReadiness(bool ready) {
    // The button takes the readiness also while its countdown hides it, so it is right when it shows.
    if (Engine::Button* button = fields._activateBoostButton.Get()) button->SetInteractable(ready);
    Engine::TextLabel* status = fields._tmpStatus.Get();
    if (!status || _shownReady == static_cast<int>(ready)) return;
    status->SetText(GameSpace::LocalizedText(ready ? fields._keyReady : fields._keyNotReady));
    _shownReady = static_cast<int>(ready);
}

void AdsRewardCoins::ActivateBoostButton() {
    ShowRewardVideo(*this, &AdsRewardCoins::GetReward);
}

void AdsRewardCoins::GetReward() {
    if (_boosters) _countdown.Grant(*_boosters, BoosterType::AdsCoins, RewardButtonBoosterDuration, _boosterSaveData);
}

void AdsRewardCoins::OnEndTimer() {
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
