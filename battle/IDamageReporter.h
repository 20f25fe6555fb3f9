#pragma once

#include "core/ScientificNotation.h"
#include "engine/Event.h"

#include <memory>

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

    // Expires when this reporter is destroyed, so that a subscriber can tell whether it may still
    // remove its handler.
    [[nodiscard]] std::weak_ptr<const void> Lifetime() const { return _lifetime; }

protected:
    IDamageReporter() = default;

private:
    std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
};

} // namespace Idle::Game
