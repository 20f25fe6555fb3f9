#include "engine/EventSystem.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/World.h"

namespace Engine {
namespace {

Handle<Button> pressedButton;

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

Button* ButtonAt(Vector2 point) {
    Graphic* hit = EventSystem::RaycastTopmost(point);
    for (const Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent()) {
        if (Button* button = t->GetGameObject().GetComponent<Button>()) return button;
    }
    return nullptr;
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
    if (Input::GetPointerDown()) {
        Button* button = ButtonAt(Input::PointerPosition());
        pressedButton = button && button->IsPressable() ? button : nullptr;
    }
    if (!Input::GetPointerUp()) return;
    Button* pressed = pressedButton.Get();
    pressedButton = nullptr;
    if (pressed && ButtonAt(Input::PointerPosition()) == pressed) pressed->Click();
}

void EventSystem::Reset() {
    pressedButton = nullptr;
}

} // namespace Engine
