#pragma once

#include "core/IObserverBase.h"
#include "core/SecureInt.h"

namespace Idle::Game {

// The gem balance, held masked. Every write raises OnChange with the new balance.
class Currency final : public VeskoLibrary::IObserverBase<SecureInt> {
public:
    // Starts at value; nothing is raised.
    explicit Currency(SecureInt value);
    Currency(const Currency&) = delete;
    Currency& operator=(const Currency&) = delete;

    // The balance.
    [[nodiscard]] SecureInt Value() const override { return _value; }

    // Adds a non-negative amount (32-bit arithmetic, wrapping); throws std::invalid_argument
    // "The value cannot be less than zero" for a negative one.
    void Add(SecureInt value);
    // Spends price when the balance covers it; false, with nothing raised, when it does not.
    bool TrySpend(SecureInt price);
    // The unmasked balance for the save document.
    [[nodiscard]] int GetJsonData() const { return _value; }

private:
    void SetValue(SecureInt value);

    SecureInt _value;
};

} // namespace Idle::Game
