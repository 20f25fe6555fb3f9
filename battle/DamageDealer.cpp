/*
 * Keeps a running sum from the rows' damage reports, scales it into the gross value and deals a
 * share of that on each tick. Changes to the sum or to either multiplier all pass through
 * RecalculateDamage, which also raises OnChange.
 */
#include "battle/DamageDealer.h"

#include "battle/SceneReference.h"

namespace Idle::Game {

void DamageDealer::SetBoost(double boost) {
    _boost = boost;
    // A zero for both previous and current leaves the sum alone and only applies the new
    // multiplier.
    RecalculateDamage(ScientificNotation(), ScientificNotation());
}

void DamageDealer::SetPermanentFactor(ScientificNotation factor) {
    _permanentFactor = factor;
    RecalculateDamage(ScientificNotation(), ScientificNotation());
}

void DamageDealer::Init(std::vector<IDamageReporter*> listItemArmament) {
    _rows.clear();
    for (IDamageReporter* reporter : listItemArmament) {
        if (reporter) _rows.push_back(reporter->OnChangeDamage.Connect(this, &DamageDealer::RecalculateDamage));
    }
}

void DamageDealer::OnDestroy() {
    _rows.clear(); // a row that is gone has taken its event with it
}

void DamageDealer::OnEnable() {
    _tick = Require(fields.periodicDamage, *this, "periodicDamage").OnTick.Connect(this, &DamageDealer::GetDamage);
}

void DamageDealer::OnDisable() {
    _tick.Disconnect();
}

void DamageDealer::GetDamage() {
    const double range = Require(fields.periodicDamage, *this, "periodicDamage").Range();
    // A gross value of 600 per second with a range of 0.5 deals 300.
    Require(fields.enemyHealth, *this, "enemyHealth").GetDamage(_grossValue * range);
}

void DamageDealer::RecalculateDamage(ScientificNotation previous, ScientificNotation current) {
    // Swaps one row's old share for its new one: a sum of 100 with a report of (10, 25) becomes
    // 115, and a boost of 2 and a factor of 3 make the gross value 690.
    _value = _value - previous;
    _value = _value + current;
    _grossValue = (_value * _boost) * _permanentFactor;
    OnChange.Raise(_grossValue);
}

} // namespace Idle::Game
