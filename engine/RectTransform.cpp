/*
 * Works out rectangles from anchors, pivot, position and size delta. GetRect answers in the
 * rectangle's own units, while Place answers in screen pixels together with the scale children
 * inherit. Both climb the parents up to a canvas or a parent that is no rectangle, and nothing is
 * cached, so a change shows in the next call.
 */
#include "engine/RectTransform.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace Engine {

Vector2 RectTransform::OffsetMin() const {
    return _anchoredPosition - _sizeDelta.Scale(_pivot);
}

// Moves the lower-left corner and leaves OffsetMax alone. On one axis with pivot 0.5, position 0
// and size 100, going from -50 to -30 is a change of 20: size 80, position 10, corners at -30 and
// 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 change = value - OffsetMin();
    _sizeDelta = _sizeDelta - change;
    _anchoredPosition = _anchoredPosition + change.Scale(Vector2{1, 1} - _pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return _anchoredPosition + _sizeDelta.Scale(Vector2{1, 1} - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - OffsetMax();
    _sizeDelta = _sizeDelta + change;
    // The pivot moves by its own share of the growth, which keeps OffsetMin where it was.
    _anchoredPosition = _anchoredPosition + change.Scale(_pivot);
}

Vector2 RectTransform::ParentSizeInUnits() const {
    if (const Canvas* canvas = GetGameObject().GetComponent<Canvas>()) return canvas->SizeInUnits();
    const Transform* parent = Parent();
    const RectTransform* rect = parent ? parent->AsRect() : nullptr;
    if (!rect) return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const Rect r = rect->GetRect();
    return {r.width, r.height};
}

Rect RectTransform::GetRect() const {
    if (const Canvas* canvas = GetGameObject().GetComponent<Canvas>()) {
        const Vector2 size = canvas->SizeInUnits();
        return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    }
    const Vector2 parent = ParentSizeInUnits();
    // Anchors 0 and 1 in a parent 800 wide with a size delta of -20 give a width of 780. Equal
    // anchors leave the size delta alone.
    const Vector2 size = (_anchorMax - _anchorMin).Scale(parent) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

RectTransform::Placement RectTransform::Place() const {
    const Transform* parentTransform = Parent();
    const RectTransform* parentRect = parentTransform ? parentTransform->AsRect() : nullptr;
    if (!parentRect || GetGameObject().GetComponent<Canvas>()) return PlaceWithin(nullptr);
    const Placement parent = parentRect->Place();
    return PlaceWithin(&parent);
}

RectTransform::Placement RectTransform::PlaceWithin(const Placement* parentPlace) const {
    const Placement screen{{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())},
                           {1, 1}};
    // A canvas fills the screen whatever its own anchors, size delta and local scale say.
    if (const Canvas* canvas = GetGameObject().GetComponent<Canvas>()) {
        const float scale = canvas->ScaleFactor();
        return {screen.rect, {scale, scale}};
    }
    const Placement& parent = parentPlace ? *parentPlace : screen;
    const Vector2 origin = parent.rect.Min();
    const Vector2 span{parent.rect.width, parent.rect.height};
    const Vector2 anchorLow = origin + span.Scale(_anchorMin);
    const Vector2 anchorHigh = origin + span.Scale(_anchorMax);
    // The anchor span is already in pixels; the size delta is in canvas units and needs the
    // parent's scale.
    const Vector2 size = (anchorHigh - anchorLow) + _sizeDelta.Scale(parent.scale);
    const Vector2 pivotPoint =
        anchorLow + (anchorHigh - anchorLow).Scale(_pivot) + _anchoredPosition.Scale(parent.scale);
    const Vector3 local = LocalScale();
    const Vector2 scaled = size.Scale({local.x, local.y});
    // Measured back from the pivot point with the scaled size, so the local scale leaves the pivot
    // in place.
    const Vector2 low = pivotPoint - scaled.Scale(_pivot);
    return {{low.x, low.y, scaled.x, scaled.y}, parent.scale.Scale({local.x, local.y})};
}

Rect RectTransform::WorldRect() const {
    return Place().rect;
}

float RectTransform::PixelsPerUnit() const {
    return Place().scale.x;
}

void RectTransform::CopyPlacementFrom(const RectTransform& other) {
    _anchorMin = other._anchorMin;
    _anchorMax = other._anchorMax;
    _pivot = other._pivot;
    _anchoredPosition = other._anchoredPosition;
    _sizeDelta = other._sizeDelta;
}

} // namespace Engine
