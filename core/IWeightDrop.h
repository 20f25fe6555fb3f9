#pragma once

#include <concepts>
#include <type_traits>

namespace Idle::Game {

// Something drawn by weight: a whole number >= 0; weight 0 is never drawn.
class IWeightDrop {
public:
    // The draw weight.
    [[nodiscard]] virtual int Weight() const = 0;
    // Replaces the draw weight.
    virtual void SetWeight(int weight) = 0;

    virtual ~IWeightDrop() = default;

protected:
    IWeightDrop() = default;
    IWeightDrop(const IWeightDrop&) = default;
    IWeightDrop& operator=(const IWeightDrop&) = default;
};

// An item drawn by weight: an IWeightDrop, or a pointer to one (data assets are shared by pointer).
template <class T>
concept WeightedItem = std::derived_from<std::remove_cvref_t<T>, IWeightDrop> ||
    (std::is_pointer_v<std::remove_cvref_t<T>>&&
         std::derived_from<std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<T>>>, IWeightDrop>);

// The weight of an item or of the item a pointer points to.
template <WeightedItem T>
int WeightOf(const T& item) {
    if constexpr (std::is_pointer_v<std::remove_cvref_t<T>>)
        return item->Weight();
    else
        return item.Weight();
}

} // namespace Idle::Game
