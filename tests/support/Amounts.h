#pragma once

#include "core/JsonScientificNotation.h"
#include "core/ScientificNotation.h"

#include <cmath>

namespace Idle::Test {

// A big number as a double, for amounts far inside its range.
inline double Value(Game::ScientificNotation value) {
    return value.Mantissa() * std::pow(10.0, value.Order());
}
inline double Value(Game::JsonScientificNotation value) {
    return value.Mantissa * std::pow(10.0, value.Order);
}
// A count held as a big number, back as the whole number it is.
inline long long Whole(Game::ScientificNotation value) {
    return std::llround(Value(value));
}
inline long long Whole(Game::JsonScientificNotation value) {
    return std::llround(Value(value));
}

} // namespace Idle::Test
