#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {

// A pressable interface object: a click (pointer down and up over it, with no other widget on
// top) raises OnClick while the button is interactable, active and enabled. Its rectangle is
// the hit area of the graphics on its object and below it.
class Button final : public Component {
public:
    struct Fields {
        bool interactable = true;
    };
    Fields fields;

    // Raised on every click.
    Event<> OnClick;

    [[nodiscard]] bool Interactable() const { return fields.interactable; }
    void SetInteractable(bool interactable) { fields.interactable = interactable; }
    // Whether a press would click it now: interactable, active, enabled and not in a group that
    // turns interaction off.
    [[nodiscard]] bool IsPressable() const;
    // Raises OnClick as a click would, if the button is pressable.
    void Click();
};

} // namespace Engine
