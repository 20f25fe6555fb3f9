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

// Counts the frame's layout passes.
std::uint64_t& LayoutPass() {
    static std::uint64_t pass = 0;
    return pass;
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
    return {PreferredAlong(child, 0), PreferredAlong(child, 1)};
}

float LayoutGroup::PreferredAlong(const RectTransform& child, int axis) {
    const GameObject& object = child.GetGameObject();
    if (const LayoutElement* element = EnabledOn<LayoutElement>(object)) {
        const float preferred = axis == 0 ? element->fields.preferredWidth : element->fields.preferredHeight;
        if (preferred >= 0) return preferred;
    }
    if (const LayoutGroup* group = EnabledOn<LayoutGroup>(object)) return group->PreferredLength(axis);
    return Along(SizeOf(child.GetRect()), axis);
}

float LayoutGroup::Lead() const {
    return _axis == 0 ? fields.padding.left : fields.padding.top;
}

float LayoutGroup::Trail() const {
    return _axis == 0 ? fields.padding.right : fields.padding.bottom;
}

float LayoutGroup::Gaps(int count) const {
    return count > 1 ? fields.spacing * static_cast<float>(count - 1) : 0;
}

// The laid-out children's preferred lengths along an axis (summed along the group's axis, the
// largest across it) and their flexible shares.
LayoutGroup::Sum LayoutGroup::Measure(int axis) const {
    Sum sum;
    for (const Transform* t : GetTransform().Children()) {
        const RectTransform* child = LaidOut(*t);
        if (!child) continue;
        ++sum.count;
        const float length = PreferredAlong(*child, axis);
        sum.length = axis == _axis ? sum.length + length : std::max(sum.length, length);
        sum.flexible += Flexible(*child, axis);
    }
    return sum;
}

float LayoutGroup::PreferredLength(int axis) const {
    return PreferredLength(axis, Measure(axis));
}

float LayoutGroup::PreferredLength(int axis, const Sum& sum) const {
    const Padding& p = fields.padding;
    const float padding = axis == 0 ? p.left + p.right : p.top + p.bottom;
    return padding + sum.length + (axis == _axis ? Gaps(sum.count) : 0);
}

Vector2 LayoutGroup::PreferredSize() const {
    return {PreferredLength(0), PreferredLength(1)};
}

void LayoutGroup::Apply() {
    _applied = LayoutPass();
    RectTransform* self = GetGameObject().GetRectTransform();
    if (!self) return;
    const Sum sum = Measure(_axis);
    const float flexible = sum.flexible;
    const float needed = PreferredLength(_axis, sum);
    if (fields.fitToChildren) SetLength(*self, _axis, needed);
    const float spare = std::max(0.0f, Along(SizeOf(self->GetRect()), _axis) - needed);
    float cursor = Lead();
    for (Transform* t : GetTransform().Children()) {
        RectTransform* child = LaidOut(*t);
        if (!child) continue;
        const float share = flexible > 0 ? spare * Flexible(*child, _axis) / flexible : 0;
        const float length = PreferredAlong(*child, _axis) + share;
        // Vertical groups run from the top edge down, horizontal ones from the left edge.
        if (_axis == 1) {
            SetSpan(*child, 1, 1, -(cursor + length), length);
        } else {
            SetSpan(*child, 0, 0, cursor, length);
        }
        Place(*child,
              fields.childAlignment == LayoutAlignment::Stretch ? 0 : PreferredAlong(*child, 1 - _axis));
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
    ++LayoutPass();
    // Groups come alive parents first, so a nested group is usually applied by its outer group
    // before the loop reaches it; one that is not is applied twice, which ends the same.
    for (LayoutGroup* group : EnabledRegistry<LayoutGroup>::Enabled()) {
        if (group->_applied != LayoutPass()) group->Apply();
    }
}

} // namespace Engine
