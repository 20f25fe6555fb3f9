#pragma once

#include "engine/Component.h"

namespace VeskoLibrary::UI {

// A two-state display (available / unavailable, on / off): first or second.
class SwitchTwoObject : public Engine::Component {
public:
    // Shows the first state when isFirst, else the second; returns whether the switch was applied
    // (each kind says when it applies). An applied switch stores isFirst.
    virtual bool TrySwitch(bool isFirst, bool isForcibly) = 0;
    // The state shown last: the authored one until the first applied switch.
    [[nodiscard]] virtual bool IsFirst() const = 0;
};

} // namespace VeskoLibrary::UI
