#pragma once

namespace Idle::Game {

// How big numbers read on screen. The numbers are what the preferences keep under "Notation".
enum class Notation : int {
    Grouped = 0,    // the suffix forms with the thousands after a group separator: 1,500K
    Short = 1,      // three significant digits and the suffix of the value's own thousands: 1.50M
    Scientific = 2, // three significant digits and the power of ten: 1.50e6
};

// The count of notations; a stored number outside [0, NotationCount) reads as Grouped.
inline constexpr int NotationCount = 3;

// The notation of ScientificNotation::ToString(); Grouped until set.
[[nodiscard]] Notation DisplayNotation();
// Changes the notation of every big number shown from now on.
void SetDisplayNotation(Notation notation);
// The notation a stored number stands for (Grouped for anything unknown).
[[nodiscard]] Notation NotationFromNumber(int number);

} // namespace Idle::Game
