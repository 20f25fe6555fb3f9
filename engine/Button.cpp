/*
 * Gates the click event on the button's own state and the canvas groups above it.
 */
#include "engine/Button.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"

namespace Engine {

bool Button::IsPressable() const {
    if (!fields.interactable || !IsActiveAndEnabled()) return false;
    // Starts at the button's own transform, so a group on the same object blocks it too.
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        const CanvasGroup* group = t->GetGameObject().GetComponent<CanvasGroup>();
        if (group && group->IsActiveAndEnabled() && !group->fields.interactable) return false;
    }
    return true;
}

void Button::Click() {
    if (IsPressable()) OnClick.Raise();
}

} // namespace Engine
