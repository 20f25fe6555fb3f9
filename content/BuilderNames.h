#pragma once

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Transform.h"

// The engine's names that every scene builder of the game uses, said once for all of them.
namespace Idle::Game::UI {}

namespace Idle::Content {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignment;
using Engine::Transform;
using Engine::Vector2;
namespace GameUI = Idle::Game::UI;

} // namespace Idle::Content
