#pragma once

#include "battle/DamageDealer.h"
#include "battle/EnemyHealth.h"
#include "battle/TapOnField.h"
#include "core/ScientificNotation.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Idle::Game {

// The damage of one tap: 1 + 1 % of the turrets' boosted damage per second x the tap boost, dealt to the
// enemy's health on every tap while enabled.
class TapDamageDealer final : public Engine::Component {
public:
    // The share of the turrets' damage per second that one tap adds.
    static constexpr double TurretShare = 0.01;

    struct Fields {
        Engine::Handle<TapOnField> tapOnField;     // the tap source
        Engine::Handle<DamageDealer> damageDealer; // the turrets' damage per second
        Engine::Handle<EnemyHealth> enemyHealth;   // the health that taps damage
    };
    Fields fields;

    // Raised with the new tap damage.
    Engine::Event<ScientificNotation> OnChange;

    // The damage of one tap.
    [[nodiscard]] ScientificNotation Value() const { return _value; }
    // The multiplier of the turret share.
    [[nodiscard]] double Boost() const { return _boost; }
    // Sets the multiplier and recomputes Value at once.
    void SetBoost(double boost);

    // Refreshes Value from the turrets, then follows taps and the turrets' changes while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    // Handler of DamageDealer.OnChange, with its GrossValue.
    void ChangeDamage(ScientificNotation damage);
    // Handler of OnTap (the point plays no part in the damage).
    void GetDamage(Engine::Vector2 point);

    Engine::ScopedConnection _tap;
    Engine::ScopedConnection _turretDamage;
    ScientificNotation _value = 1;
    double _boost = 1.0;
};

} // namespace Idle::Game
