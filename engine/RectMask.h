#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <optional>

namespace Engine {

class GameObject;

// Clips the interface below its object to its object's rectangle: what lies outside is neither
// drawn nor hit by presses. Masks inside masks clip to the part their rectangles share.
class RectMask final : public Component {
public:
    // The screen rectangle this mask clips to.
    [[nodiscard]] Rect ClipRect() const;

    // The clip that applies to an object: the shared part of the rectangles of the active masks
    // on it and above it, or nothing when no mask applies.
    [[nodiscard]] static std::optional<Rect> ClipOf(const GameObject& object);
};

} // namespace Engine
