#pragma once

#include "content/GameWindows.h"
#include "content/Hud.h"
#include "engine/GameObject.h"
#include "ui/KeyboardShortcuts.h"

namespace Idle::Content {

// Adds the keyboard shortcuts of the game scene to an object of the scene being built: the arrows
// step levels, T, M, C and S press the window bar's buttons, 1 to 6 choose the turret window's
// purchase quantity and Escape closes the window on top or opens the settings.
Game::UI::KeyboardShortcuts& AddKeyboardShortcuts(Engine::GameObject& object, const Hud& hud,
                                                  const GameWindows& windows);

} // namespace Idle::Content
