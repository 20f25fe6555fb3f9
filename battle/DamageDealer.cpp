#include "battle/DamageDealer.h"

#include "battle/SceneReference.h"

namespace Idle::Game {

void DamageDealer::SetBoost(double boost) {
    _boost = boost;
    RecalculateDamage(ScientificNotation(), ScientificNotation());
}

void DamageDealer::SetPermanentFactor(double factor) {
    _permanentFactor = factor;
    RecalculateDamage(ScientificNotation(), ScientificNotation());
}

void DamageDealer::Init(std::vector<IDamageReporter*> listItemArmament) {
    Unsubscribe();
    for (IDamageReporter* reporter : listItemArmament) {
        if (!reporter) continue;
        _listItemArmament.push_back({reporter, reporter->Lifetime()});
        reporter->OnChangeDamage.Add(this, &DamageDealer::RecalculateDamage);
    }
}

void DamageDealer::OnDestroy() {
    Unsubscribe();
}

void DamageDealer::OnEnable() {
    Require(fields.periodicDamage, *this, "periodicDamage").OnTick.Add(this, &DamageDealer::GetDamage);
}

void DamageDealer::OnDisable() {
    // A clock that is already gone raises nothing more.
    if (PeriodicDamage* clock = fields.periodicDamage.Get())
        clock->OnTick.Remove(this, &DamageDealer::GetDamage);
}

void DamageDealer::GetDamage() {
    const double range = Require(fields.periodicDamage, *this, "periodicDamage").Range();
    Require(fields.enemyHealth, *this, "enemyHealth").GetDamage(_grossValue * range);
}

void DamageDealer::RecalculateDamage(ScientificNotation previous, ScientificNotation current) {
    _value = _value - previous;
    _value = _value + current;
    _grossValue = (_value * _boost) * _permanentFactor;
    OnChange.Raise(_grossValue);
}

void DamageDealer::Unsubscribe() {
    for (const Row& row : _listItemArmament) {
        // A row that is gone has taken its event with it.
        if (row.lifetime.expired()) continue;
        row.reporter->OnChangeDamage.Remove(this, &DamageDealer::RecalculateDamage);
    }
    _listItemArmament.clear();
}

} // namespace Idle::Game
