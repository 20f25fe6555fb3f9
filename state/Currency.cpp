/*
 * Adding and spending both compute the new balance first and pass it to one setter, which stores
 * it before notifying, so a listener that reads Value() sees the new balance.
 */
#include "state/Currency.h"

#include "state/WrappingInt.h"

#include <stdexcept>

namespace Idle::Game {

Currency::Currency(SecureInt value) : _value(value) {}

void Currency::Add(SecureInt value) {
    if (value < 0) throw std::invalid_argument("The value cannot be less than zero");
    SetValue(WrappingAdd(_value, value));
}

bool Currency::TrySpend(SecureInt price) {
    if (_value < price) return false;
    SetValue(WrappingSubtract(_value, price));
    return true;
}

void Currency::SetValue(SecureInt value) {
    _value = value;
    if (OnChange.HasListeners()) OnChange.Raise(_value);
}

} // namespace Idle::Game
