#pragma once

#include "engine/Component.h"
#include "engine/LayoutGroup.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace Idle::Game::UI {

// Keeps a centred window's panel inside the room it may take, at any window size: a panel of fixed
// size is scaled down as a whole when the room is smaller; a panel that follows its rows is as tall
// as they ask, up to the room, and the rows scroll beyond. Lives on the window's object, so it only
// works while the window is open.
class PanelFit final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<Engine::RectTransform> room;  // the rectangle the panel must stay inside
        Engine::Handle<Engine::RectTransform> panel; // centred in the room
        Engine::Vector2 size;                        // the panel's size when there is room
        Engine::Handle<Engine::RectTransform> scaled; // when set: scaled down to fit (the panel or a parent)
        Engine::Handle<Engine::LayoutGroup> rows;     // when set: the panel's height follows them
        float chrome = 0; // the panel's height beyond its rows' (title, insets)
    };
    Fields fields;

    // Fits the panel before it is first drawn, and again while it shows (the window can be resized).
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Idle::Game::UI
