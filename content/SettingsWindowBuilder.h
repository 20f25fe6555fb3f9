#pragma once

#include "engine/Transform.h"
#include "ui/SettingsWindow.h"

namespace Idle::Content {

// The settings window's template under parent (copied at each press of Settings): the language
// buttons, the sound and music switches, export and import of the saved game, and the key list.
Game::UI::SettingsWindow& AddSettingsTemplate(Engine::Transform& parent);

} // namespace Idle::Content
