#include "engine/LayoutGroup.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

float Along(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

void SetAlong(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

Vector2 SizeOf(const Rect& r) {
    return {r.width, r.height};
}

// The groups that are enabled now, for the frame's layout pass.
std::vector<LayoutGroup*>& EnabledGroups() {
    static std::vector<LayoutGroup*> groups;
    return groups;
}

template <class T>
const T* EnabledOn(const GameObject& object) {
    const T* part = object.GetComponent<T>();
    return part && part->IsActiveAndEnabled() ? part : nullptr;
}

// The child's rectangle when the group places it: active, and not placed by hand.
RectTransform* LaidOut(const Transform& child) {
    const GameObject& object = child.GetGameObject();
    if (!object.IsAlive() || !object.ActiveInHierarchy()) return nullptr;
    const LayoutElement* element = EnabledOn<LayoutElement>(object);
    if (element && element->fields.ignoreLayout) return nullptr;
    return object.GetRectTransform();
}

float Flexible(const RectTransform& child, int axis) {
    const LayoutElement* element = EnabledOn<LayoutElement>(child.GetGameObject());
    if (!element) return 0;
    return std::max(0.0f, axis == 0 ? element->fields.flexibleWidth : element->fields.flexibleHeight);
}

// Anchors one axis of a rectangle at a fraction of its parent, with its low edge `low` units
// from that anchor and `size` units long.
void SetSpan(RectTransform& rect, int axis, float anchor, float low, float size) {
    Vector2 anchorMin = rect.AnchorMin();
    Vector2 anchorMax = rect.AnchorMax();
    Vector2 sizeDelta = rect.SizeDelta();
    Vector2 position = rect.AnchoredPosition();
    SetAlong(anchorMin, axis, anchor);
    SetAlong(anchorMax, axis, anchor);
    SetAlong(sizeDelta, axis, size);
    SetAlong(position, axis, low + size * Along(rect.Pivot(), axis));
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(position);
}

// Stretches one axis of a rectangle over its parent, inset at both ends.
void SetStretch(RectTransform& rect, int axis, float insetLow, float insetHigh) {
    Vector2 anchorMin = rect.AnchorMin();
    Vector2 anchorMax = rect.AnchorMax();
    Vector2 sizeDelta = rect.SizeDelta();
    Vector2 position = rect.AnchoredPosition();
    SetAlong(anchorMin, axis, 0);
    SetAlong(anchorMax, axis, 1);
    SetAlong(sizeDelta, axis, -(insetLow + insetHigh));
    SetAlong(position, axis, insetLow - (insetLow + insetHigh) * Along(rect.Pivot(), axis));
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(position);
}

// Makes a rectangle `length` units long along an axis, whatever its anchors.
void SetLength(RectTransform& rect, int axis, float length) {
    Vector2 sizeDelta = rect.SizeDelta();
    SetAlong(sizeDelta, axis, Along(sizeDelta, axis) + length - Along(SizeOf(rect.GetRect()), axis));
    rect.SetSizeDelta(sizeDelta);
}

} // namespace

Vector2 LayoutGroup::PreferredSizeOf(const RectTransform& child) {
    Vector2 size = SizeOf(child.GetRect());
    if (const LayoutGroup* group = EnabledOn<LayoutGroup>(child.GetGameObject()))
        size = group->PreferredSize();
    if (const LayoutElement* element = EnabledOn<LayoutElement>(child.GetGameObject())) {
        if (element->fields.preferredWidth >= 0) size.x = element->fields.preferredWidth;
        if (element->fields.preferredHeight >= 0) size.y = element->fields.preferredHeight;
    }
    return size;
}

LayoutGroup::Totals LayoutGroup::Measure() const {
    Totals totals;
    const int across = 1 - _axis;
    for (const Transform* t : GetTransform().Children()) {
        const RectTransform* child = LaidOut(*t);
        if (!child) continue;
        const Vector2 size = PreferredSizeOf(*child);
        ++totals.count;
        totals.preferred += Along(size, _axis);
        totals.across = std::max(totals.across, Along(size, across));
        totals.flexible += Flexible(*child, _axis);
    }
    return totals;
}

Vector2 LayoutGroup::PreferredSize() const {
    const Totals totals = Measure();
    const Padding& p = fields.padding;
    const float gaps = totals.count > 1 ? fields.spacing * static_cast<float>(totals.count - 1) : 0;
    const float along = p.left + p.right + totals.preferred + gaps;
    const float down = p.top + p.bottom + totals.preferred + gaps;
    return _axis == 0 ? Vector2{along, p.top + p.bottom + totals.across}
                      : Vector2{p.left + p.right + totals.across, down};
}

void LayoutGroup::Apply() {
    RectTransform* self = GetGameObject().GetRectTransform();
    if (!self) return;
    const Totals totals = Measure();
    if (fields.fitToChildren) SetLength(*self, _axis, Along(PreferredSize(), _axis));
    const Padding& p = fields.padding;
    const float lead = _axis == 0 ? p.left : p.top;
    const float trail = _axis == 0 ? p.right : p.bottom;
    const float gaps = totals.count > 1 ? fields.spacing * static_cast<float>(totals.count - 1) : 0;
    const Vector2 own = SizeOf(self->GetRect());
    const float spare = std::max(0.0f, Along(own, _axis) - lead - trail - gaps - totals.preferred);
    float cursor = lead;
    for (Transform* t : GetTransform().Children()) {
        RectTransform* child = LaidOut(*t);
        if (!child) continue;
        const Vector2 size = PreferredSizeOf(*child);
        const float share = totals.flexible > 0 ? spare * Flexible(*child, _axis) / totals.flexible : 0;
        const float length = Along(size, _axis) + share;
        // Vertical groups run from the top edge down, horizontal ones from the left edge.
        if (_axis == 1) {
            SetSpan(*child, 1, 1, -(cursor + length), length);
        } else {
            SetSpan(*child, 0, 0, cursor, length);
        }
        Place(*child, Along(size, 1 - _axis));
        cursor += length + fields.spacing;
    }
    ApplyBelow(GetTransform());
}

// Places a child across the axis: stretched inside the padding, or at its preferred size at the
// start, centre or end.
void LayoutGroup::Place(RectTransform& child, float size) const {
    const int across = 1 - _axis;
    const Padding& p = fields.padding;
    const float insetLow = across == 0 ? p.left : p.bottom;
    const float insetHigh = across == 0 ? p.right : p.top;
    if (fields.childAlignment == LayoutAlignment::Stretch) {
        SetStretch(child, across, insetLow, insetHigh);
        return;
    }
    // Start is the left edge across a vertical group and the top edge across a horizontal one.
    float anchor = 0.5f;
    if (fields.childAlignment == LayoutAlignment::Start) anchor = across == 0 ? 0.0f : 1.0f;
    if (fields.childAlignment == LayoutAlignment::End) anchor = across == 0 ? 1.0f : 0.0f;
    SetSpan(child, across, anchor, insetLow * (1 - anchor) - insetHigh * anchor - size * anchor, size);
}

bool LayoutGroup::HasGroupAbove() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        if (EnabledOn<LayoutGroup>(t->GetGameObject())) return true;
    }
    return false;
}

// Applies the groups below a transform that no group nearer to them applies.
void LayoutGroup::ApplyBelow(const Transform& parent) {
    for (const Transform* t : parent.Children()) {
        const GameObject& object = t->GetGameObject();
        if (!object.IsAlive() || !object.ActiveInHierarchy()) continue;
        if (LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) {
            group->Apply();
        } else {
            ApplyBelow(*t);
        }
    }
}

void LayoutGroup::ApplyAll() {
    for (LayoutGroup* group : EnabledGroups()) {
        if (!group->HasGroupAbove()) group->Apply();
    }
}

void LayoutGroup::OnEnable() {
    EnabledGroups().push_back(this);
}

void LayoutGroup::OnDisable() {
    std::erase(EnabledGroups(), this);
}

} // namespace Engine
