#pragma once

#include "core/IObserverBase.h"
#include "core/ScientificNotation.h"
#include "core/SecureInt.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

#include <vector>

namespace Idle::Game {

// The remaining health of the one enemy on the field. Init scales the base health with the level and
// shows the enemy; damage is ignored until the show delay has passed, and reaching zero is announced once.
class EnemyHealth final : public Engine::Component, public VeskoLibrary::IObserverBase<ScientificNotation> {
public:
    // Base health at level 0.
    static constexpr double BaseHealth = 10;
    // Base health growth per level.
    static constexpr double CoefEnemyHealth = 1.043;
    // Health factor of a boss.
    static constexpr double BossFactor = 4.0;
    // Seconds of game time after each Init during which damage is ignored.
    static constexpr double ShowDelay = 0.25;

    // Raised after Init with the full health of the new enemy (after its OnChange).
    Engine::Event<ScientificNotation> OnInitialized;
    // Raised once when the remaining health reaches zero.
    Engine::Event<> OnDestroy;

    // The base health of the last level Init was called with, before the enemy's and the boss factor.
    [[nodiscard]] ScientificNotation CurrentHealth() const { return _currentHealth; }
    // The remaining health of the present enemy.
    [[nodiscard]] ScientificNotation Value() const override { return _value; }
    // The health the present enemy was shown with (zero before the first Init).
    [[nodiscard]] ScientificNotation FullHealth() const { return _fullHealth; }
    // Whether damage is being ignored (no enemy yet, a dead one, or a show delay that has not passed).
    [[nodiscard]] bool IsDeath() const { return _isDeath; }

    // Prepares the health of a newly shown enemy: the base health follows the level incrementally, the
    // remaining health becomes base x additionalCoef (x 4 for a boss), and a show delay starts.
    void Init(int level, double additionalCoef, bool isBoss);
    // Applies one hit. A negative hit throws std::invalid_argument "The value cannot be less than zero".
    void GetDamage(ScientificNotation value);

    // Resumes the show delays that could not run while the component was not enabled.
    void OnEnable() override;

private:
    void SetValue(ScientificNotation value);
    void StartShowDelay(double showAt);
    // Opens the enemy to damage once game time reaches showAt.
    Engine::Routine WaitShow(double showAt);

    ScientificNotation _currentHealth = BaseHealth;
    ScientificNotation _value;
    ScientificNotation _fullHealth;
    ScientificNotation _coefEnemyHealth = CoefEnemyHealth;
    SecureInt _currentLevel;
    bool _isDeath = true;
    // Show delays that have not ended yet, by the game time at which each ends. Each opens the health
    // when it ends unless the health is zero by then. A delay is never cancelled: one asked for while the
    // component cannot run routines (before it is first enabled, as during a scene's creation step) or cut
    // short by a disable is resumed when it is enabled.
    std::vector<double> _pendingShows;
};

} // namespace Idle::Game
