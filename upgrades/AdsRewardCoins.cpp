#include "upgrades/AdsRewardCoins.h"

#include "services/Audio.h"
#include "services/Localization.h"
#include "ui/Reference.h"
#include "upgrades/BoosterDuration.h"
#include "upgrades/RewardVideo.h"

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

void AdsRewardCoins::Awake() {
    _click = Require(fields._activateBoostButton).OnClick.Add([this] { ActivateBoostButton(); });
    Timer& timer = Require(fields._timer);
    timer.OnTickTimer.Add(this, &AdsRewardCoins::OnTickTimer);
    timer.OnEndTime.Add(this, &AdsRewardCoins::OnEndTimer);
}

void AdsRewardCoins::OnDestroy() {
    if (Engine::Button* button = fields._activateBoostButton.Get()) button->OnClick.Remove(_click);
    if (Timer* timer = fields._timer.Get()) {
        timer->OnTickTimer.Remove(this, &AdsRewardCoins::OnTickTimer);
        timer->OnEndTime.Remove(this, &AdsRewardCoins::OnEndTimer);
    }
}

void AdsRewardCoins::Init(GameInfoBoosters& boosters) {
    _boosters = &boosters;
    _boosterSaveData = boosters.Find(BoosterType::AdsCoins);
    if (_boosterSaveData) CheckActiveBooster();
}

void AdsRewardCoins::Update() {
    Engine::Button* button = fields._activateBoostButton.Get();
    if (!button || !button->GetGameObject().ActiveInHierarchy()) return;
    const bool ready = IsRewardVideoReady();
    button->SetInteractable(ready);
    Engine::TextLabel* status = fields._tmpStatus.Get();
    if (!status || _shownReady == static_cast<int>(ready)) return;
    status->SetText(GameSpace::LocalizedText(ready ? fields._keyReady : fields._keyNotReady));
    _shownReady = static_cast<int>(ready);
}

void AdsRewardCoins::CheckActiveBooster() {
    Require(fields._switchTwoObject).TrySwitch(false, false);
    Require(fields._timer).StartTimer(_boosterSaveData->EndTime());
}

void AdsRewardCoins::ActivateBoostButton() {
    ShowRewardVideo(*this, &AdsRewardCoins::GetReward);
}

void AdsRewardCoins::GetReward() {
    if (!_boosters) return;
    const Engine::MonotonicTime end = Engine::MonotonicClock::Current().Now() + RewardButtonBoosterDuration;
    _boosterSaveData = &_boosters->Add(BoosterSaveData(BoosterType::AdsCoins, end));
    GameSpace::Sounds::Play(TypeSound::Booster);
    CheckActiveBooster();
}

void AdsRewardCoins::OnTickTimer(std::string value) {
    if (Engine::TextLabel* label = fields._tmpTimer.Get()) label->SetText(std::move(value));
}

void AdsRewardCoins::OnEndTimer() {
    _boosterSaveData = nullptr;
    _shownReady = -1; // the caption is brought up to date when the button shows again
    Require(fields._switchTwoObject).TrySwitch(true, false);
}

void AdsRewardCoins::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._switchTwoObject);
    map.Remap(fields._timer);
    map.Remap(fields._tmpTimer);
    map.Remap(fields._activateBoostButton);
    map.Remap(fields._tmpStatus);
}

} // namespace Idle::Game::UI
