#include "engine/EventSystem.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"
#include "engine/World.h"

#include <cmath>

namespace Engine {
namespace {

// The press in progress: the button it may click, or the scroll view it drags.
struct Press {
    Handle<Button> button;
    Handle<Graphic> hit; // what the press began on, to find the scroll views above it
    Vector2 start;
    Vector2 last;
    Handle<ScrollView> dragging;
};
Press press;

// The canvas an interface object is drawn on, or nullptr outside any canvas.
const Canvas* CanvasOf(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        const Canvas* canvas = t->GetGameObject().GetComponent<Canvas>();
        if (canvas && canvas->IsActiveAndEnabled()) return canvas;
    }
    return nullptr;
}

bool GroupsBlockRaycasts(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        const CanvasGroup* group = t->GetGameObject().GetComponent<CanvasGroup>();
        if (group && group->IsActiveAndEnabled() && !group->fields.blocksRaycasts) return false;
    }
    return true;
}

Button* ButtonAbove(Graphic* hit) {
    for (const Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent()) {
        if (Button* button = t->GetGameObject().GetComponent<Button>()) return button;
    }
    return nullptr;
}

Button* ButtonAt(Vector2 point) {
    return ButtonAbove(EventSystem::RaycastTopmost(point));
}

// The nearest enabled scroll view at or above a graphic: the first that scrolls along the
// motion's main direction, else the nearest of any direction.
ScrollView* ScrollViewAbove(const Graphic* hit, Vector2 motion) {
    ScrollView* nearest = nullptr;
    for (const Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent()) {
        ScrollView* view = t->GetGameObject().GetComponent<ScrollView>();
        if (!view || !view->IsActiveAndEnabled() || !view->fields.content) continue;
        if (view->ScrollsAlong(motion)) return view;
        if (!nearest) nearest = view;
    }
    return nearest;
}

float Distance(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

void BeginPress(Vector2 point) {
    Graphic* hit = EventSystem::RaycastTopmost(point);
    Button* button = ButtonAbove(hit);
    press = {button && button->IsPressable() ? button : nullptr, hit, point, point, nullptr};
}

// A held pointer drags the scroll view it began on once it has moved past the view's
// threshold; from then on the press clicks nothing.
void FollowPointer(Vector2 point) {
    if (press.dragging) {
        ScrollView* view = press.dragging.Get();
        if (view->IsActiveAndEnabled()) view->ScrollBy(point - press.last);
        press.last = point;
        return;
    }
    ScrollView* view = ScrollViewAbove(press.hit.Get(), point - press.start);
    if (!view || Distance(point, press.start) <= view->fields.dragThreshold) return;
    press.dragging = view;
    press.button = nullptr;
    view->ScrollBy(point - press.start);
    press.last = point;
}

void EndPress(Vector2 point) {
    Button* pressed = press.button.Get();
    press = {};
    if (pressed && ButtonAt(point) == pressed) pressed->Click();
}

void TurnWheel(Vector2 notches) {
    if (notches == Vector2{}) return;
    if (ScrollView* view = ScrollViewAbove(EventSystem::RaycastTopmost(Input::PointerPosition()), notches))
        view->TurnWheel(notches);
}

} // namespace

Graphic* EventSystem::RaycastTopmost(Vector2 screenPoint) {
    Graphic* best = nullptr;
    int bestOrder = 0;
    World::Current().ForEachActiveComponent([&](Component& c) {
        auto* graphic = dynamic_cast<Graphic*>(&c);
        if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) return;
        const RectTransform* rect = graphic->GetGameObject().GetRectTransform();
        const Canvas* canvas = CanvasOf(graphic->GetGameObject());
        if (!rect || !canvas || !rect->WorldRect().Contains(screenPoint)) return;
        if (!GroupsBlockRaycasts(graphic->GetGameObject())) return;
        // What a mask cuts away is not there to press.
        const std::optional<Rect> clip = RectMask::ClipOf(graphic->GetGameObject());
        if (clip && !clip->Contains(screenPoint)) return;
        // Later in find order means drawn later, so on top within the same sorting order.
        if (!best || canvas->fields.sortingOrder >= bestOrder) {
            best = graphic;
            bestOrder = canvas->fields.sortingOrder;
        }
    });
    return best;
}

bool EventSystem::IsPointerOverWidget() {
    return RaycastTopmost(Input::PointerPosition()) != nullptr;
}

float EventSystem::GroupAlpha(const GameObject& object) {
    float alpha = 1;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        const CanvasGroup* group = t->GetGameObject().GetComponent<CanvasGroup>();
        if (group && group->IsActiveAndEnabled()) alpha *= group->fields.alpha;
    }
    return alpha;
}

void EventSystem::ProcessPointer() {
    const Vector2 point = Input::PointerPosition();
    if (Input::GetPointerDown()) BeginPress(point);
    // The last motion of a drag arrives with its release.
    if (Input::GetPointer() || Input::GetPointerUp()) FollowPointer(point);
    TurnWheel(Input::WheelDelta());
    if (Input::GetPointerUp()) EndPress(point);
}

void EventSystem::Reset() {
    press = {};
}

} // namespace Engine
