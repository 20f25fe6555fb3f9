#pragma once

#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Idle::Game {

// Turns a press on the play field into a tap: at most one per frame, on the frame the pointer went
// down, never over an interface widget, and only where the field's own collider lies.
class TapOnField final : public Engine::Component {
public:
    struct Fields {
        // The field's area; left empty, the collider on this object.
        Engine::Handle<Engine::Collider2D> collider;
    };
    Fields fields;

    // Raised once per accepted tap with its world point (x, y).
    Engine::Event<Engine::Vector2> OnTap;

    // Takes the collider on this object when none was set.
    void Awake() override;
    // Raises OnTap for a press of this frame that lands on the field.
    void Update() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Idle::Game
