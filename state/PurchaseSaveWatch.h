#pragma once

#include "core/ScientificNotation.h"
#include "engine/Event.h"
#include "state/Currency.h"
#include "state/CurrencyScn.h"
#include "state/IncomeMeter.h"
#include "state/SaveSchedule.h"

namespace Idle::Game {

// Follows the coin, grol and gem balances: a rise is income, a fall is a purchase (only turrets,
// modules, catalysts and gem boosters spend). A purchase that costs more than SecondsOfIncome of
// its currency's recent income, or anything at all while that income is zero, asks the schedule
// for a save, so that a crash cannot take back what the player worked long for. Main thread only.
class PurchaseSaveWatch final {
public:
    // How many seconds of income a purchase may cost before it is saved at once.
    static constexpr double SecondsOfIncome = 10;

    // Follows the balances until destroyed; they and the schedule must outlive it.
    PurchaseSaveWatch(CurrencyScn& coins, CurrencyScn& grols, Currency& gems, SaveSchedule& schedule);
    PurchaseSaveWatch(const PurchaseSaveWatch&) = delete;
    PurchaseSaveWatch& operator=(const PurchaseSaveWatch&) = delete;

    // Lets seconds of play pass for the income meters.
    void Advance(double seconds);

private:
    struct Balance {
        explicit Balance(ScientificNotation value) : last(value) {}
        ScientificNotation last;
        IncomeMeter income;
        Engine::ScopedConnection change;
    };

    void Follow(Balance& balance, ScientificNotation value);

    Balance _coins;
    Balance _grols;
    Balance _gems;
    SaveSchedule& _schedule;
};

} // namespace Idle::Game
