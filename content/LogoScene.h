#pragma once

#include "engine/Scene.h"

namespace Idle::Content {

// Names of the logo screen's objects, for tests that look them up.
inline constexpr const char* LogoObjectName = "Logo";
inline constexpr const char* LogoStatusName = "Logo Status";

// Seconds of the logo's fade-in and of its fade-out.
inline constexpr float LogoFadeSeconds = 0.6f;

// Builds the logo screen: the starry backdrop, the logo picture in the middle, a line below it
// that says what the wait is for, and the Logo component that runs the start of every run.
void BuildLogoScene(Engine::Scene& scene);

} // namespace Idle::Content
