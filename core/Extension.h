#pragma once

#include "core/IWeightDrop.h"
#include "core/Random.h"

#include <cstddef>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Idle::Game::Extension {

// One item of an indexed list drawn by weight, keeping nothing between calls: r over [1, total + 1),
// the first item whose running total reaches r. Throws std::invalid_argument "IList is null or empty"
// and std::runtime_error "IList could not return value" (all weights 0).
template <class List, class Draw = DrawFunction>
requires WeightedItem<decltype(std::declval<List&>()[0])>
decltype(auto) GetRandom(List& list, Draw draw = &Random::Range) {
    if (std::empty(list)) throw std::invalid_argument("IList is null or empty");
    const std::size_t count = std::size(list);
    long long total = 0;
    for (std::size_t i = 0; i < count; ++i) total += WeightOf(list[i]);
    if (total > std::numeric_limits<int>::max() - 1)
        throw std::overflow_error("GetRandom: total weight too large");
    const int r = draw(1, static_cast<int>(total) + 1);
    long long running = 0;
    for (std::size_t i = 0; i < count; ++i) {
        running += WeightOf(list[i]);
        if (running >= r) return list[i];
    }
    throw std::runtime_error("IList could not return value");
}

// As above for a list that may be absent (null).
template <class List, class Draw = DrawFunction>
decltype(auto) GetRandom(List* list, Draw draw = &Random::Range) {
    if (list == nullptr) throw std::invalid_argument("IList is null or empty");
    return GetRandom(*list, draw);
}

} // namespace Idle::Game::Extension
