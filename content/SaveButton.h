#pragma once

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "ui/SaveResultDisplay.h"

namespace Idle::Content {

inline constexpr const char* SaveButtonName = "Save Button";
inline constexpr const char* SaveResultName = "Save Result";

// The save button and the line that tells how the save went.
struct SaveButtonParts {
    Engine::Handle<Engine::Button> button;
    Engine::Handle<Game::UI::SaveResultDisplay> result;
};

// Builds, during a scene build, the save button at the left edge of the top part (the settings
// button's mirror image) and, below the health bar, the line that shows the result of a save.
SaveButtonParts BuildSaveButton(Engine::Transform& top);

} // namespace Idle::Content
