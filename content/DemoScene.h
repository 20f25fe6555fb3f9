#pragma once

#include "engine/Scene.h"

namespace Idle::Content {

// A small scene that exercises the engine: a lit, tumbling asteroid mesh on a starry field,
// spark bursts where the field is tapped, a tap counter with a pop for hits on the rock, a reset
// button with a click, a clock label fed by a routine, a title that fades in and a calm music
// loop. It asks for 300 frames a second without vertical sync.
void BuildDemoScene(Engine::Scene& scene);

} // namespace Idle::Content
