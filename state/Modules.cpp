/*
 * Stores the used and allowed module counts and, after a write to either, raises both together.
 */
#include "state/Modules.h"

#include "state/WrappingInt.h"

namespace Idle::Game {

void Modules::SetUsed(SecureInt value) {
    _used = value;
    Announce();
}

void Modules::SetMax(SecureInt value) {
    _max = value;
    Announce();
}

// A turret going from 2 to 5 modules adds 3; going from 5 to 2 takes 3 away.
void Modules::ChangeCountModules(int previous, int current) {
    SetUsed(WrappingAdd(_used, WrappingSubtract(current, previous)));
}

void Modules::Announce() {
    if (OnChange.HasListeners()) OnChange.Raise(_used, _max);
}

} // namespace Idle::Game
