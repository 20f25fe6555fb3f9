#pragma once

#include "engine/Transform.h"

namespace Engine {

// The transform of an interface object: a rectangle placed inside its parent's rectangle by
// anchors (fractions of the parent), a pivot (fraction of itself), an anchored position (pivot
// from the anchors' reference point) and a size delta (size beyond the anchors' span), all in
// canvas units. The local scale shrinks or grows the rectangle about its pivot.
class RectTransform final : public Transform {
public:
    [[nodiscard]] RectTransform* AsRect() override { return this; }
    [[nodiscard]] const RectTransform* AsRect() const override { return this; }

    [[nodiscard]] Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value) { _anchorMin = value; }
    [[nodiscard]] Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value) { _anchorMax = value; }
    [[nodiscard]] Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 value) { _pivot = value; }
    [[nodiscard]] Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { _anchoredPosition = value; }
    [[nodiscard]] Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value) { _sizeDelta = value; }

    // Lower-left corner relative to the lower-left anchor.
    [[nodiscard]] Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    // Upper-right corner relative to the upper-right anchor.
    [[nodiscard]] Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in its own units, relative to the pivot.
    [[nodiscard]] Rect GetRect() const;
    // The rectangle on the screen, in pixels (origin at the lower left), scale included.
    [[nodiscard]] Rect WorldRect() const;
    // Screen pixels per canvas unit for this rectangle (canvas scale times parents' scales).
    [[nodiscard]] float PixelsPerUnit() const;

    struct Placement {
        Rect rect;     // on screen, in pixels
        Vector2 scale; // pixels per unit that children inherit
    };
    // WorldRect and PixelsPerUnit at once, given the parent's placement (null when the parent is
    // not a rectangle): lets a walk down the tree place each rectangle without climbing to the root.
    [[nodiscard]] Placement PlaceWithin(const Placement* parent) const;

private:
    friend class GameObject;
    friend class World;
    void CopyPlacementFrom(const RectTransform& other);
    explicit RectTransform(GameObject& owner) : Transform(owner) {}

    [[nodiscard]] Placement Place() const;
    [[nodiscard]] Vector2 ParentSizeInUnits() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
};

} // namespace Engine
