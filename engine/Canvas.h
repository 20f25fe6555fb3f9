#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

// The root of an interface: its object's rectangle covers the screen, and one canvas unit is
// scaled so that the reference resolution fits the screen (blending between matching the width
// and matching the height, as phone interfaces do).
class Canvas final : public Component {
public:
    struct Fields {
        Vector2 referenceResolution{1080, 1920};
        float matchWidthOrHeight = 0.5f; // 0 matches the width, 1 the height
        int sortingOrder = 0;            // higher canvases are drawn above lower ones
    };
    Fields fields;

    // Screen pixels per canvas unit.
    [[nodiscard]] float ScaleFactor() const;
    // The canvas size in canvas units.
    [[nodiscard]] Vector2 SizeInUnits() const;
};

// Fades and blocks a whole interface subtree: its alpha multiplies the alpha of everything
// below it, and it can turn off presses (interactable) and hit tests (blocksRaycasts).
class CanvasGroup final : public Component {
public:
    struct Fields {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    Fields fields;

    [[nodiscard]] float Alpha() const { return fields.alpha; }
    // Sets the alpha, kept between 0 and 1.
    void SetAlpha(float alpha);
};

} // namespace Engine
