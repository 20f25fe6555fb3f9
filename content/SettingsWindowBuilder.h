#pragma once

#include "content/CareerWindows.h"
#include "engine/Transform.h"
#include "ui/SettingsWindow.h"

namespace Idle::Content {

// The settings window's template under parent (copied at each press of Settings): the language
// buttons, the sound and music switches, the buttons of the relaunch, statistics and achievements
// windows, export and import of the saved game, and the key list.
Game::UI::SettingsWindow& AddSettingsTemplate(Engine::Transform& parent, const CareerWindows& career);

} // namespace Idle::Content
