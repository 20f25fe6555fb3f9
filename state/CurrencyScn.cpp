/*
 * Tests each change to a big-number balance against zero or the price, then hands the result to
 * one setter that stores it and then notifies.
 */
#include "state/CurrencyScn.h"

#include <stdexcept>

namespace Idle::Game {

CurrencyScn::CurrencyScn(ScientificNotation value) : _value(value) {}

CurrencyScn::CurrencyScn(JsonScientificNotation jsonValue) : _value(jsonValue.Mantissa, jsonValue.Order) {}

void CurrencyScn::Add(ScientificNotation value) {
    if (value < ScientificNotation()) throw std::invalid_argument("The value cannot be less than zero");
    SetValue(_value + value);
}

bool CurrencyScn::TrySpend(ScientificNotation price) {
    // A price equal to the balance is not refused, so the whole balance can be spent.
    if (_value < price) return false;
    SetValue(_value - price);
    return true;
}

void CurrencyScn::SetValue(ScientificNotation value) {
    _value = value;
    if (OnChange.HasListeners()) OnChange.Raise(_value);
}

} // namespace Idle::Game
