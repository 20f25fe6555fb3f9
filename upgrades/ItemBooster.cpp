#include "upgrades/ItemBooster.h"

#include "services/Audio.h"
#include "ui/Reference.h"
#include "upgrades/BoosterDuration.h"

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

void ItemBooster::Awake() {
    _click = Require(_itemFields->_activateBoostButton).OnClick.Add([this] { ActivateBoostButton(); });
    Timer& timer = Require(_itemFields->_timer);
    timer.OnTickTimer.Add(this, &ItemBooster::OnTickTimer);
    timer.OnEndTime.Add(this, &ItemBooster::OnEndTimer);
    _following = true;
}

void ItemBooster::OnEnable() {
    _boosterSaveData = _gameInfo ? _gameInfo->Boosters().Find(_itemFields->_boosterType) : nullptr;
    ActivateBooster(_boosterSaveData != nullptr);
}

void ItemBooster::OnDisable() {
    if (Timer* timer = _itemFields->_timer.Get()) timer->Stop();
}

void ItemBooster::OnDestroy() {
    if (Engine::Button* button = _itemFields->_activateBoostButton.Get()) button->OnClick.Remove(_click);
    if (Timer* timer = _itemFields->_timer.Get(); timer && _following) {
        timer->OnTickTimer.Remove(this, &ItemBooster::OnTickTimer);
        timer->OnEndTime.Remove(this, &ItemBooster::OnEndTimer);
    }
}

void ItemBooster::ActivateBooster(bool isActivate) {
    Require(_itemFields->_switchTwoObject).TrySwitch(!isActivate, false);
    if (_boosterSaveData) Require(_itemFields->_timer).StartTimer(_boosterSaveData->EndTime());
}

void ItemBooster::GrantBooster() {
    if (!_gameInfo) return;
    const Engine::MonotonicTime end = Engine::MonotonicClock::Current().Now() + ShopBoosterDuration;
    _boosterSaveData = &_gameInfo->Boosters().Add(BoosterSaveData(_itemFields->_boosterType, end));
    GameSpace::Sounds::Play(TypeSound::Booster);
    ActivateBooster(true);
}

void ItemBooster::OnTickTimer(std::string value) {
    if (Engine::TextLabel* label = _itemFields->_tmpTimer.Get()) label->SetText(std::move(value));
}

void ItemBooster::OnEndTimer() {
    _boosterSaveData = nullptr;
    Require(_itemFields->_switchTwoObject).TrySwitch(true, false);
}

void ItemBooster::OnCloned(const Engine::CloneMap& map) {
    map.Remap(_itemFields->_switchTwoObject);
    map.Remap(_itemFields->_timer);
    map.Remap(_itemFields->_tmpTimer);
    map.Remap(_itemFields->_activateBoostButton);
}

} // namespace Idle::Game::UI
