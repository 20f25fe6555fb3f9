#pragma once

#include "EngineFixture.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

#include <string>

// A headless run with a canvas of one unit per pixel on the 540 x 960 screen, and helpers to
// place interface objects by their lower-left corner and size.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() {
        canvas = &Engine::GameObject::CreateUi("Canvas");
        canvas->AddComponent<Engine::Canvas>().fields.referenceResolution = {540, 960};
    }

    // An object under parent (the canvas when null) covering a screen rectangle.
    Engine::GameObject& Place(const std::string& name, Engine::Rect at,
                              Engine::GameObject* parent = nullptr) {
        Engine::GameObject& object =
            Engine::GameObject::CreateUi(name, &(parent ? parent : canvas)->GetTransform());
        Engine::RectTransform& rect = *object.GetRectTransform();
        const Engine::Rect base = (parent ? parent : canvas)->GetRectTransform()->WorldRect();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({at.x - base.x, at.y - base.y});
        rect.SetSizeDelta({at.width, at.height});
        return object;
    }

    static Engine::Rect RectOf(const Engine::GameObject& object) {
        return object.GetRectTransform()->WorldRect();
    }

    Engine::GameObject* canvas = nullptr;
};
