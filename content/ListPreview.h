#pragma once

#include "engine/Scene.h"

namespace Idle::Content {

// Names of the list preview's objects, for input scripts and tests. Rows are "Row 1" to
// "Row 25", each with "Row N Icon", "Row N Name", "Row N Level" and "Row N Button".
inline constexpr const char* ListViewportName = "List Viewport";
inline constexpr const char* ListContentName = "List Content";
inline constexpr int ListPreviewRows = 25;

// Builds a window with a scrolling list of 25 rows over the starfield, for screenshots and
// benchmarks of long lists: each row has an icon, a name, a level and a button that raises the
// level. The list scrolls by drag, wheel and touch.
void BuildListPreview(Engine::Scene& scene);

// The build-list entry of the preview ("List Preview", BuildListPreview); the game does not list it.
[[nodiscard]] Engine::SceneEntry ListPreviewEntry();

} // namespace Idle::Content
