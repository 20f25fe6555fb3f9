#pragma once

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Math.h"

#include <string>

namespace Idle::Content {

// Adds a label that presses pass through.
Engine::TextLabel& AddLabel(Engine::GameObject& object, float fontSize, Engine::Color color,
                            Engine::TextAlignment alignment, std::string text = {});

// Adds an image of a sprite under content/ (empty: a plain colour), taking presses or not.
Engine::Image& AddImage(Engine::GameObject& object, const std::string& sprite, Engine::Color color,
                        bool takesPresses);

} // namespace Idle::Content
