#include "engine/ScrollView.h"

#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"

#include <cmath>
#include <vector>

namespace Engine {
namespace {

float Top(const Rect& r) {
    return r.y + r.height;
}

} // namespace

// Screen pixels per canvas unit of the content's placement.
float ScrollView::Scale() const {
    const RectTransform* content = fields.content.Get();
    const Transform* parent = content ? content->Parent() : nullptr;
    const RectTransform* rect = parent ? parent->AsRect() : nullptr;
    const float scale = rect ? rect->PixelsPerUnit() : 1;
    return scale > 0 ? scale : 1;
}

// The content's and the viewport's screen rectangles; false when either is missing.
bool ScrollView::Rects(Rect& content, Rect& viewport) const {
    const RectTransform* c = fields.content.Get();
    const RectTransform* v = GetGameObject().GetRectTransform();
    if (!c || !v) return false;
    content = c->WorldRect();
    viewport = v->WorldRect();
    return true;
}

void ScrollView::OnCloned(const CloneMap& map) {
    map.Remap(fields.content);
}

Vector2 ScrollView::Offset() const {
    Rect c;
    Rect v;
    if (!Rects(c, v)) return {};
    return Vector2{v.x - c.x, Top(c) - Top(v)} * (1 / Scale());
}

Vector2 ScrollView::MaxOffset() const {
    Rect c;
    Rect v;
    if (!Rects(c, v)) return {};
    return Vector2{std::max(0.0f, c.width - v.width), std::max(0.0f, c.height - v.height)} * (1 / Scale());
}

void ScrollView::SetOffset(Vector2 offset) {
    RectTransform* content = fields.content.Get();
    if (!content) return;
    const Vector2 now = Offset();
    const Vector2 max = MaxOffset();
    Vector2 position = content->AnchoredPosition();
    // A larger offset moves the content left and up.
    if (fields.horizontal) position.x -= std::clamp(offset.x, 0.0f, max.x) - now.x;
    if (fields.vertical) position.y += std::clamp(offset.y, 0.0f, max.y) - now.y;
    content->SetAnchoredPosition(position);
}

void ScrollView::ScrollBy(Vector2 pixels) {
    SetOffset(Offset() + Vector2{-pixels.x, pixels.y} * (1 / Scale()));
}

void ScrollView::TurnWheel(Vector2 notches) {
    // A plain wheel turns a view that only scrolls sideways.
    if (!fields.vertical && notches.x == 0) notches = {-notches.y, 0};
    SetOffset(Offset() + Vector2{notches.x, -notches.y} * fields.wheelStep);
}

void ScrollView::ScrollIntoView(const RectTransform& child) {
    const RectTransform* viewport = GetGameObject().GetRectTransform();
    if (!viewport || !fields.content) return;
    LayoutGroup::ApplyAll(); // a row revealed this frame has its place only after layout
    const Rect r = child.WorldRect();
    const Rect v = viewport->WorldRect();
    Vector2 pixels; // how far the content moves, screen pixels
    if (Top(r) > Top(v) || r.height > v.height) {
        pixels.y = Top(v) - Top(r);
    } else if (r.y < v.y) {
        pixels.y = v.y - r.y;
    }
    if (r.x < v.x || r.width > v.width) {
        pixels.x = v.x - r.x;
    } else if (r.x + r.width > v.x + v.width) {
        pixels.x = v.x + v.width - r.x - r.width;
    }
    ScrollBy(pixels);
}

bool ScrollView::ScrollsAlong(Vector2 motion) const {
    const bool upright = std::abs(motion.y) >= std::abs(motion.x);
    return upright ? fields.vertical : fields.horizontal;
}

void ScrollView::ClampAll() {
    for (ScrollView* view : EnabledRegistry<ScrollView>::Enabled()) view->SetOffset(view->Offset());
}

} // namespace Engine
