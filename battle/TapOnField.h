#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace Idle::Game {

// Turns a press on the play field into a tap: at most one per frame, on the frame the pointer went down,
// never over an interface widget, and only where a 2D collider lies.
class TapOnField final : public Engine::Component {
public:
    // Raised once per accepted tap.
    Engine::Event<> OnTap;

    // Raises OnTap for a press of this frame that lands on the field.
    void Update() override;
};

} // namespace Idle::Game
