/*
 * Drives a shop offer that grants a booster. On enable it shows the countdown of a running booster
 * of its type, or else the button, while the callbacks given in Awake pass activation to the
 * kind's ActivateBoostButton and forget the booster.
 */
#include "upgrades/ItemBooster.h"

#include "ui/Reference.h"
#include "upgrades/BoosterDuration.h"

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

void ItemBooster::Awake() {
    const ItemBoosterFields& f = *_itemFields;
    _countdown.Follow({f._switchTwoObject, f._timer, f._tmpTimer, f._activateBoostButton},
                      [this] { ActivateBoostButton(); }, [this] { _boosterSaveData = nullptr; });
}

void ItemBooster::OnEnable() {
    // Looked up again at each enable; before Init there is no game state, and the button is shown.
    _boosterSaveData = _gameInfo ? _gameInfo->Boosters().Find(_itemFields->_boosterType) : nullptr;
    if (_boosterSaveData) {
        _countdown.ShowCountdown(_boosterSaveData->EndTime());
    } else {
        _countdown.ShowButton();
    }
}

void ItemBooster::OnDisable() {
    if (Timer* timer = _itemFields->_timer.Get()) timer->Stop();
}

void ItemBooster::GrantBooster() {
    if (_gameInfo)
        _countdown.Grant(_gameInfo->Boosters(), _itemFields->_boosterType, ShopBoosterDuration, _boosterSaveData);
}

void ItemBooster::OnCloned(const Engine::CloneMap& map) {
    map.Remap(_itemFields->_switchTwoObject);
    map.Remap(_itemFields->_timer);
    map.Remap(_itemFields->_tmpTimer);
    map.Remap(_itemFields->_activateBoostButton);
}

} // namespace Idle::Game::UI
