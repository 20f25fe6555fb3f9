/*
 * Keeps the damage of one tap up to date from the dealer's gross value and a boost, and deals it
 * to the enemy's health at each tap. It listens only while enabled.
 */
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
    // Catches up with changes that were raised while this component was disabled and not
    // connected.
    ChangeDamage(damageDealer.GrossValue());
    _tap = tapOnField.OnTap.Connect(this, &TapDamageDealer::GetDamage);
    _turretDamage = damageDealer.OnChange.Connect(this, &TapDamageDealer::ChangeDamage);
}

void TapDamageDealer::OnDisable() {
    _tap.Disconnect();
    _turretDamage.Disconnect();
}

void TapDamageDealer::ChangeDamage(ScientificNotation damage) {
    // With no turret damage a tap still deals 1; the boost scales only the turret part.
    _value = ScientificNotation(1.0) + damage * TurretShare * _boost;
    OnChange.Raise(_value);
}

void TapDamageDealer::GetDamage(Engine::Vector2) {
    Require(fields.enemyHealth, *this, "enemyHealth").GetDamage(_value);
}

} // namespace Idle::Game
