/*
 * Turns balance changes into save requests: change events reach Follow, which feeds a rise to that
 * currency's income meter and weighs a fall against the same meter.
 */
#include "state/PurchaseSaveWatch.h"

namespace Idle::Game {
namespace {

ScientificNotation FromGems(SecureInt gems) {
    return {static_cast<double>(static_cast<int>(gems))};
}

} // namespace

PurchaseSaveWatch::PurchaseSaveWatch(CurrencyScn& coins, CurrencyScn& grols, Currency& gems,
                                     SaveSchedule& schedule)
    : _coins(coins.Value()), _grols(grols.Value()), _gems(FromGems(gems.Value())), _schedule(schedule) {
    // The handlers capture this and compare with last, so they are connected once the starting
    // balances are stored.
    _coins.change = coins.OnChange.Connect([this](ScientificNotation value) { Follow(_coins, value); });
    _grols.change = grols.OnChange.Connect([this](ScientificNotation value) { Follow(_grols, value); });
    _gems.change = gems.OnChange.Connect([this](SecureInt value) { Follow(_gems, FromGems(value)); });
}

void PurchaseSaveWatch::Advance(double seconds) {
    for (Balance* balance : {&_coins, &_grols, &_gems}) balance->income.Advance(seconds);
}

void PurchaseSaveWatch::Follow(Balance& balance, ScientificNotation value) {
    const ScientificNotation before = balance.last;
    // Stored before the early returns below, so the next change is measured from this value
    // whichever way it went.
    balance.last = value;
    if (value > before) {
        balance.income.Earn(value - before);
        return;
    }
    // An unchanged balance ends here. With an income of 5 per second the bound is 50: a fall of 60
    // requests a save, a fall of 50 does not.
    if (!(value < before)) return;
    // Zero income makes any purchase costly, with no case of its own.
    if (before - value > balance.income.PerSecond() * SecondsOfIncome) _schedule.Request();
}

} // namespace Idle::Game
