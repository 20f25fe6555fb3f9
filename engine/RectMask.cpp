/*
 * Finds the clip for an interface object by walking from it up through its parents and
 * intersecting the rectangles of the active masks.
 */
#include "engine/RectMask.h"

#include "engine/GameObject.h"

namespace Engine {

Rect RectMask::ClipRect() const {
    const RectTransform* rect = GetGameObject().GetRectTransform();
    return rect ? rect->WorldRect() : Rect{};
}

std::optional<Rect> RectMask::ClipOf(const GameObject& object) {
    // Stays without a value until the first mask, whose rectangle is taken whole.
    std::optional<Rect> clip;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        const RectMask* mask = t->GetGameObject().GetComponent<RectMask>();
        if (!mask || !mask->IsActiveAndEnabled()) continue;
        clip = clip ? Intersect(*clip, mask->ClipRect()) : mask->ClipRect();
    }
    return clip;
}

} // namespace Engine
