#pragma once

#include "engine/Scene.h"

namespace Idle::Content {

// Builds the heads-up display over fixed sample values, on the battle field's background, for
// screenshots of the layout: coins 1.234e6, grols 15, gems 250, level 12 of 12 (the arrows step
// between 1 and 12), turrets dealing 1,520 per second, and a level-12 enemy that loses a third of its
// health half a second in.
void BuildHudPreview(Engine::Scene& scene);

// The build-list entry of the preview ("Hud Preview", BuildHudPreview); the game does not list it.
[[nodiscard]] Engine::SceneEntry HudPreviewEntry();

} // namespace Idle::Content
