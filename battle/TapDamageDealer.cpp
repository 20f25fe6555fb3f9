#include "battle/TapDamageDealer.h"

#include "battle/SceneReference.h"

namespace Idle::Game {

void TapDamageDealer::SetBoost(double boost) {
    _boost = boost;
    ChangeDamage(Require(fields.damageDealer, *this, "damageDealer").GrossValue());
}

void TapDamageDealer::OnEnable() {
    DamageDealer& damageDealer = Require(fields.damageDealer, *this, "damageDealer");
    TapOnField& tapOnField = Require(fields.tapOnField, *this, "tapOnField");
    ChangeDamage(damageDealer.GrossValue());
    tapOnField.OnTap.Add(this, &TapDamageDealer::GetDamage);
    damageDealer.OnChange.Add(this, &TapDamageDealer::ChangeDamage);
}

void TapDamageDealer::OnDisable() {
    if (TapOnField* tapOnField = fields.tapOnField.Get())
        tapOnField->OnTap.Remove(this, &TapDamageDealer::GetDamage);
    if (DamageDealer* damageDealer = fields.damageDealer.Get())
        damageDealer->OnChange.Remove(this, &TapDamageDealer::ChangeDamage);
}

void TapDamageDealer::ChangeDamage(ScientificNotation damage) {
    _value = ScientificNotation(1.0) + damage * TurretShare * _boost;
    OnChange.Raise(_value);
}

void TapDamageDealer::GetDamage(Engine::Vector2) {
    Require(fields.enemyHealth, *this, "enemyHealth").GetDamage(_value);
}

} // namespace Idle::Game
