#pragma once

#include "state/GameInfo.h"
#include "ui/CenteredWindow.h"
#include "upgrades/ItemBooster.h"

#include <vector>

namespace Idle::Game::UI {

// The shop: a centred window of booster offers. Closed, it is hidden, so that its backdrop stops
// taking presses.
class ShopWindow final : public CenteredWindow {
public:
    struct ShopFields {
        std::vector<Engine::Handle<ItemBooster>> _listBoosters; // the offers
    };
    ShopFields shop;

    // Hands the game state to every offer, in list order.
    void Init(Game::GameInfo& gameInfo);
    // Closes as a centred window; at the end runs callback, then hides the window.
    void Close(std::function<void()> callback) override;
};

} // namespace Idle::Game::UI
