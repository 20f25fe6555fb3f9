#include "content/ShopWindowBuilder.h"

#include "content/BoosterContent.h"
#include "content/WindowFrame.h"

namespace Idle::Content {
namespace {

constexpr Engine::Vector2 ShopPanel{1000, 1480}; // ten offers in two columns

} // namespace

Game::UI::ShopWindow& BuildShopWindow(Engine::Transform& parent) {
    Engine::Transform* content = nullptr;
    // Above the window bar, which opened it and must close it again.
    auto& shop = AddCenteredWindow<Game::UI::ShopWindow>(parent, "Shop", "Window_Shop", ShopPanel, content,
                                                         WindowBarHeight);
    AddHeading(*content, "Shop Caption", "Shop_Boosters");
    BuildShopOffers(*content, shop);
    return shop;
}

} // namespace Idle::Content
