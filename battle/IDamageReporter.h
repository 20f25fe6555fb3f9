#pragma once

#include "core/ScientificNotation.h"
#include "engine/Event.h"

namespace Idle::Game {

// A source of damage per second that the passive damage sums (a turret row). It raises OnChangeDamage
// with its damage before and after every change, the first time with a previous damage of zero, so
// that the sum of all reports is its present damage.
class IDamageReporter {
public:
    // Raised with (previous, current) damage per second.
    Engine::Event<ScientificNotation, ScientificNotation> OnChangeDamage;

    IDamageReporter(const IDamageReporter&) = delete;
    IDamageReporter& operator=(const IDamageReporter&) = delete;
    virtual ~IDamageReporter() = default;

protected:
    IDamageReporter() = default;
};

} // namespace Idle::Game
