#pragma once

#include "core/SecureInt.h"
#include "engine/Event.h"

namespace Idle::Game {

// The modules fitted to turrets in all and how many may be fitted, both masked.
class Modules final {
public:
    // Raised with (used, max) after every write of either counter.
    Engine::Event<int, int> OnChange;

    // Both counters 0.
    Modules() = default;
    Modules(const Modules&) = delete;
    Modules& operator=(const Modules&) = delete;

    [[nodiscard]] SecureInt Used() const { return _used; }
    void SetUsed(SecureInt value);
    [[nodiscard]] SecureInt Max() const { return _max; }
    void SetMax(SecureInt value);

    // Whether another module may be fitted: used < max.
    [[nodiscard]] bool IsPlentyRoom() const { return _used < _max; }
    // Follows a turret's module count from previous to current (the turret records' handler).
    void ChangeCountModules(int previous, int current);

private:
    void Announce();

    SecureInt _used;
    SecureInt _max;
};

} // namespace Idle::Game
