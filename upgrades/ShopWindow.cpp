#include "upgrades/ShopWindow.h"

#include "engine/GameObject.h"

namespace Idle::Game::UI {

void ShopWindow::Init(Game::GameInfo& gameInfo) {
    for (const auto& offer : shop._listBoosters)
        if (ItemBooster* live = offer.Get()) live->Init(gameInfo);
}

void ShopWindow::Close(std::function<void()> callback) {
    CenteredWindow::Close([self = Engine::Handle<ShopWindow>(this), callback = std::move(callback)] {
        if (callback) callback();
        if (ShopWindow* window = self.Get()) window->GetGameObject().SetActive(false);
    });
}

} // namespace Idle::Game::UI
