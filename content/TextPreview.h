#pragma once

#include "engine/Scene.h"

namespace Idle::Content {

// Builds a screen of long English and Russian texts in panels of several sizes, wrapped, fitted
// (shrunk down to a smallest size) and cut with an ellipsis, for screenshots of the text layout.
// Each panel is named "Text Panel N" and holds a label named "Text N".
void BuildTextPreview(Engine::Scene& scene);

// The build-list entry of the preview ("Text Preview", BuildTextPreview); the game does not list it.
[[nodiscard]] Engine::SceneEntry TextPreviewEntry();

} // namespace Idle::Content
