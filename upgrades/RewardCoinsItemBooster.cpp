#include "upgrades/RewardCoinsItemBooster.h"

#include <string>

namespace Idle::Game::UI {

void RewardCoinsItemBooster::Init(Game::GameInfo& gameInfo) {
    _gameInfo = &gameInfo;
    if (Engine::TextLabel* price = fields._tmpPrice.Get()) price->SetText(std::to_string(fields._price));
}

void RewardCoinsItemBooster::ActivateBoostButton() {
    if (!_gameInfo || !_gameInfo->Gems().TrySpend(SecureInt(fields._price))) return;
    GrantBooster();
}

void RewardCoinsItemBooster::OnCloned(const Engine::CloneMap& map) {
    ItemBooster::OnCloned(map);
    map.Remap(fields._tmpPrice);
}

} // namespace Idle::Game::UI
