#pragma once

#include "engine/Transform.h"
#include "upgrades/ShopWindow.h"

namespace Idle::Content {

// The shop: a centred window of the booster offers under parent.
Game::UI::ShopWindow& BuildShopWindow(Engine::Transform& parent);

} // namespace Idle::Content
