#pragma once

#include "content/GameWindows.h"
#include "content/Hud.h"

namespace Idle::Content {

// The window bar along the bottom of the heads-up canvas: a toggle button for each of the turret,
// module, catalyst and shop windows, which the windows storage opens and closes.
void BuildWindowBar(Engine::Transform& hudCanvas, GameWindows& windows);

// The settings button beside the level, which opens a copy of the settings template in popups.
void BuildSettingsButton(Engine::GameObject& canvas, Engine::Transform& popups, const Hud& hud,
                         GameWindows& windows);

} // namespace Idle::Content
