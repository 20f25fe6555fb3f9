#pragma once

#include "core/IObserverBase.h"
#include "core/JsonScientificNotation.h"
#include "core/ScientificNotation.h"

namespace Idle::Game {

// A big-number balance (coins, grols). Every write raises OnChange with the new balance.
class CurrencyScn final : public VeskoLibrary::IObserverBase<ScientificNotation> {
public:
    // Starts at value; nothing is raised.
    explicit CurrencyScn(ScientificNotation value);
    // Starts at the normalised value of the saved mantissa and order.
    explicit CurrencyScn(JsonScientificNotation jsonValue);
    CurrencyScn(const CurrencyScn&) = delete;
    CurrencyScn& operator=(const CurrencyScn&) = delete;

    // The balance.
    [[nodiscard]] ScientificNotation Value() const override { return _value; }

    // Adds a non-negative amount; throws std::invalid_argument "The value cannot be less than zero".
    void Add(ScientificNotation value);
    // Spends price when the balance covers it; false, with nothing raised, when it does not.
    bool TrySpend(ScientificNotation price);
    // The balance's mantissa and order as they stand.
    [[nodiscard]] JsonScientificNotation GetJsonData() const { return {_value.Mantissa(), _value.Order()}; }

private:
    void SetValue(ScientificNotation value);

    ScientificNotation _value;
};

} // namespace Idle::Game
