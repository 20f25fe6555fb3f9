#include "state/IncomeMeter.h"

#include <algorithm>
#include <cmath>

namespace Idle::Game {

void IncomeMeter::Advance(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return;
    _measured = std::min(_measured + seconds, static_cast<double>(Window));
    _inCurrent += seconds;
    // A long pause clears every slot at once instead of stepping through it slot by slot.
    const double passed = std::floor(_inCurrent);
    if (passed >= static_cast<double>(Window)) {
        _slots.fill({});
    } else {
        for (std::size_t i = 0; i < static_cast<std::size_t>(passed); ++i) {
            _current = (_current + 1) % Window;
            _slots[_current] = {};
        }
    }
    _inCurrent -= passed;
}

void IncomeMeter::Earn(ScientificNotation amount) {
    _slots[_current] = _slots[_current] + amount;
}

ScientificNotation IncomeMeter::PerSecond() const {
    ScientificNotation total;
    for (const ScientificNotation slot : _slots) total = total + slot;
    // The oldest slot is part gone: the window spans the full slots and the current part.
    const double covered = std::min(_measured, static_cast<double>(Window - 1) + _inCurrent);
    return total * (1.0 / std::max(covered, 1.0));
}

} // namespace Idle::Game
