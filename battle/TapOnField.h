#pragma once

#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <cstdint>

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
    // A tap at a screen point (pixels, origin lower left) as a press there would make: refused (false)
    // over an interface widget, off the field, or when this frame has had its tap already.
    bool TapAt(Engine::Vector2 screenPoint);

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    std::uint64_t _lastTapFrame = UINT64_MAX; // the frame of the last accepted tap
};

} // namespace Idle::Game
