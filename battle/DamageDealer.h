#pragma once

#include "battle/EnemyHealth.h"
#include "battle/IDamageReporter.h"
#include "battle/PeriodicDamage.h"
#include "core/ScientificNotation.h"
#include "engine/Component.h"
#include "engine/Event.h"

#include <vector>

namespace Idle::Game {

// The passive damage: keeps the running sum of the turrets' damage per second from their
// (previous, current) reports, multiplies it by a boost and then by the permanent factor of cores
// and achievements into GrossValue, and deals GrossValue x the tick
// period to the enemy's health on every tick while enabled.
class DamageDealer final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<EnemyHealth> enemyHealth;       // the health that ticks damage
        Engine::Handle<PeriodicDamage> periodicDamage; // the tick source
    };
    Fields fields;

    // Raised with the new GrossValue.
    Engine::Event<ScientificNotation> OnChange;

    // The boosted damage per second actually dealt.
    [[nodiscard]] ScientificNotation GrossValue() const { return _grossValue; }
    // The multiplier of the turret damage.
    [[nodiscard]] double Boost() const { return _boost; }
    // Sets the multiplier and recomputes GrossValue at once (raising OnChange, also when unchanged).
    void SetBoost(double boost);
    // The permanent factor of cores and achievements, applied after the boost.
    // (a big number: the cores may grow past any double).
    [[nodiscard]] ScientificNotation PermanentFactor() const { return _permanentFactor; }
    // Sets it and recomputes GrossValue at once, as SetBoost does.
    void SetPermanentFactor(ScientificNotation factor);

    // Follows the damage reports of these rows, in list order, until this component is destroyed
    // (rows destroyed before it are simply let go).
    void Init(std::vector<IDamageReporter*> listItemArmament);

    // Lets go of every row.
    void OnDestroy() override;

protected:
    // Follows the clock's ticks while enabled.
    void OnEnable() override;
    void OnDisable() override;
    // Deals one tick of damage.
    void GetDamage();

private:
    void RecalculateDamage(ScientificNotation previous, ScientificNotation current);

    ScientificNotation _value;
    ScientificNotation _grossValue;
    double _boost = 1.0;
    ScientificNotation _permanentFactor = 1.0;
    std::vector<Engine::ScopedConnection> _rows; // one a followed row
    Engine::ScopedConnection _tick;
};

} // namespace Idle::Game
