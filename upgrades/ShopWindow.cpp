#include "upgrades/ShopWindow.h"

#include "engine/GameObject.h"
#include "upgrades/RewardCoinsItemBooster.h"

namespace Idle::Game::UI {

void ShopWindow::Init(Game::GameInfo& gameInfo) {
    for (const auto& offer : shop._listBoosters)
        if (ItemBooster* live = offer.Get()) live->Init(gameInfo);
    AffordableBadge* badge = fields._badge.Get();
    if (!badge) return;
    // A gem offer whose booster is not running and whose price the gems cover. The gems change at
    // every purchase; an offer whose booster ran out shows at the next change of the gems.
    badge->SetTest([offers = shop._listBoosters, &gameInfo] {
        for (const auto& handle : offers) {
            const auto* offer = dynamic_cast<const RewardCoinsItemBooster*>(handle.Get());
            if (offer && !gameInfo.Boosters().Find(offer->fields._boosterType) &&
                offer->Affordable(gameInfo.Gems().Value()))
                return true;
        }
        return false;
    });
    badge->Keep(gameInfo.Gems().OnChange.Connect([badge](SecureInt) { badge->Refresh(); }));
}

void ShopWindow::Close(std::function<void()> callback) {
    CenteredWindow::Close([self = Engine::Handle<ShopWindow>(this), callback = std::move(callback)] {
        if (callback) callback();
        if (ShopWindow* window = self.Get()) window->GetGameObject().SetActive(false);
    });
}

} // namespace Idle::Game::UI
