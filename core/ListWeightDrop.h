#pragma once

#include "core/IWeightDrop.h"
#include "core/Random.h"

#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Idle::Game {

// A prebuilt weighted list: each entry keeps the running total of the weights up to it, read once when
// the item is added, so a draw is one random number and a walk.
template <WeightedItem T>
class ListWeightDrop {
public:
    // One entry: the cumulative weight of this entry and all before it, and the item.
    template <class U>
    struct DataWeight {
        int Weight;
        U Value;
    };

    // Appends `value` with its current weight. Throws std::overflow_error if the total exceeds an int.
    void Add(T value) {
        long long weight = WeightOf(value);
        if (!_list.empty()) weight += _list.back().Weight;
        if (weight > std::numeric_limits<int>::max() - 1)
            throw std::overflow_error("ListWeightDrop: total weight too large");
        _list.push_back({static_cast<int>(weight), std::move(value)});
    }

    // One item, drawn with probability proportional to its weight (r over [1, total + 1), first entry
    // whose cumulative weight reaches r). Throws std::out_of_range when empty and std::runtime_error
    // "IList could not return value" when the total weight is 0.
    template <class Draw = DrawFunction>
    const T& GetRandom(Draw draw = &Random::Range) const {
        if (_list.empty()) throw std::out_of_range("ListWeightDrop has no entries");
        const int r = draw(1, _list.back().Weight + 1);
        for (const auto& entry : _list) {
            if (entry.Weight >= r) return entry.Value;
        }
        throw std::runtime_error("IList could not return value");
    }

    // Removes every entry.
    void Clear() { _list.clear(); }

    // The entries in the order added.
    [[nodiscard]] const std::vector<DataWeight<T>>& Entries() const { return _list; }

private:
    std::vector<DataWeight<T>> _list;
};

} // namespace Idle::Game
