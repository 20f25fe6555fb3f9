#pragma once

namespace Idle::Game {

// A big number as it stands in the save document. It has no operations: writers copy Mantissa() and
// Order() as they are, readers build the value with the (mantissa, order) constructor, which normalises.
struct JsonScientificNotation {
    double Mantissa = 0;
    int Order = 0;
};

} // namespace Idle::Game
