#pragma once

#include "core/Random.h"

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace VeskoLibrary::Common::Extension {

// One item of an indexed list, all equally likely. Throws std::invalid_argument "IList is null or empty".
template <class List, class Draw = Idle::DrawFunction>
decltype(auto) GetRandom(List& list, Draw draw = &Idle::Random::Range) {
    if (std::empty(list)) throw std::invalid_argument("IList is null or empty");
    return list[static_cast<std::size_t>(draw(0, static_cast<int>(std::size(list))))];
}

// As above for a list that may be absent (null).
template <class List, class Draw = Idle::DrawFunction>
decltype(auto) GetRandom(List* list, Draw draw = &Idle::Random::Range) {
    if (list == nullptr) throw std::invalid_argument("IList is null or empty");
    return GetRandom(*list, draw);
}

// Reorders the list in place into a random cyclic order (no item keeps its place): from the end, each
// item swaps with one drawn strictly before it. Lists of 0 or 1 items stay as they are.
template <class List, class Draw = Idle::DrawFunction>
void Shuffle(List& list, Draw draw = &Idle::Random::Range) {
    int n = static_cast<int>(std::size(list));
    while (n > 1) {
        --n;
        const int k = draw(0, n);
        using std::swap;
        swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}

} // namespace VeskoLibrary::Common::Extension
