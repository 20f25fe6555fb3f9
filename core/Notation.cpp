/*
 * Keeps the current notation in one function-local static, which the getter and setter share, and
 * maps stored numbers to notations with a range check.
 */
#include "core/Notation.h"

namespace Idle::Game {

namespace {

Notation& DisplayNotationSlot() {
    static Notation notation = Notation::Grouped;
    return notation;
}

} // namespace

Notation DisplayNotation() {
    return DisplayNotationSlot();
}

void SetDisplayNotation(Notation notation) {
    DisplayNotationSlot() = notation;
}

Notation NotationFromNumber(int number) {
    return number >= 0 && number < NotationCount ? static_cast<Notation>(number) : Notation::Grouped;
}

} // namespace Idle::Game
