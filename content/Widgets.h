#pragma once

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Transform.h"

#include <string>

// Small helpers of the scene builders that lay out interface objects.
namespace Idle::Content {

// Colours shared by the interface: plain white, and the pale blue of captions.
inline constexpr Engine::Color White{1, 1, 1, 1};
inline constexpr Engine::Color Caption{0.62f, 0.78f, 1, 1};

// Where a rectangle sits in its parent.
struct Place {
    Engine::Vector2 anchorMin;
    Engine::Vector2 anchorMax;
    Engine::Vector2 pivot;
    Engine::Vector2 position;
    Engine::Vector2 size;
};

// A place that fills the parent, inset by `inset` units on every side.
[[nodiscard]] Place Fill(float inset = 0);

// An interface object under parent at a place.
Engine::GameObject& UiObject(const std::string& name, Engine::Transform& parent, const Place& place);

// A label that presses pass through.
Engine::TextLabel& AddLabel(Engine::GameObject& object, float fontSize, Engine::Color color,
                            Engine::TextAlignment alignment, std::string text = {});

// A label that shows the localised text of key (and follows language changes) on one line, shrunk
// to fit its rectangle when the text of a language is longer.
Engine::TextLabel& AddLocalizedLabel(Engine::GameObject& object, float fontSize, Engine::Color color,
                                     Engine::TextAlignment alignment, const std::string& key);

// An image of a sprite under content/ (empty: a plain colour).
Engine::Image& AddImage(Engine::GameObject& object, const std::string& sprite, Engine::Color color,
                        bool takesPresses);

// Asks the object's layout group for a size (below 0: not set) and a share of its spare width.
void SetPreferred(Engine::GameObject& object, Engine::Vector2 size, float flexibleWidth = 0);

// The bold face of the default font, for titles and buttons.
inline constexpr const char* BoldFont = "DejaVuSans-Bold.ttf";

} // namespace Idle::Content
