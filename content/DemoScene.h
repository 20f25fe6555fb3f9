#pragma once

#include "engine/Scene.h"

namespace Idle::Content {

// A small scene that exercises the engine: a spinning asteroid mesh with a collider and a spark
// burst on taps, a tap counter label, a reset button, a clock label fed by a routine and a
// title that fades in.
void BuildDemoScene(Engine::Scene& scene);

} // namespace Idle::Content
