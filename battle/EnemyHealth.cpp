#include "battle/EnemyHealth.h"

#include "engine/Time.h"

#include <algorithm>
#include <stdexcept>

namespace Idle::Game {

void EnemyHealth::Init(int level, double additionalCoef, bool isBoss) {
    const int previous = _currentLevel;
    _currentLevel = level;
    const int difference = level - previous;
    // Incremental on purpose: the cost grows with the difference, not with the level.
    if (difference > 0) {
        _currentHealth = _currentHealth * ScientificNotation::Pow(_coefEnemyHealth, difference);
    } else if (difference < 0) {
        _currentHealth = _currentHealth / ScientificNotation::Pow(_coefEnemyHealth, -difference);
    }
    // Before the write, so that OnChange's handlers already see the new enemy's full health.
    _fullHealth = _currentHealth * additionalCoef * (isBoss ? BossFactor : 1.0);
    SetValue(_fullHealth);
    OnInitialized.Raise(_value);
    StartShowDelay(Engine::Time::GameTime() + ShowDelay);
}

void EnemyHealth::GetDamage(ScientificNotation value) {
    // Checked before the death flag, so a dead enemy refuses a negative hit too.
    if (value < ScientificNotation()) throw std::invalid_argument("The value cannot be less than zero");
    if (_isDeath) return;
    SetValue(_value - value);
    if (_value.IsZero()) {
        _isDeath = true;
        OnDestroy.Raise();
    }
}

void EnemyHealth::OnEnable() {
    // The engine stops routines on disable and drops those asked for before the first enable.
    for (const double showAt : _pendingShows) StartRoutine(WaitShow(showAt));
}

void EnemyHealth::SetValue(ScientificNotation value) {
    _value = value;
    OnChange.Raise(_value);
}

void EnemyHealth::StartShowDelay(double showAt) {
    _pendingShows.push_back(showAt);
    if (IsActiveAndEnabled()) StartRoutine(WaitShow(showAt));
}

Engine::Routine EnemyHealth::WaitShow(double showAt) {
    co_await Engine::WaitSeconds{showAt - Engine::Time::GameTime()};
    // A delay left over from an earlier Init must not reopen an enemy killed since: its zero health
    // would die again at the next hit and be paid twice. The next Init's own delay opens it.
    if (!_value.IsZero()) _isDeath = false;
    const auto pending = std::find(_pendingShows.begin(), _pendingShows.end(), showAt);
    if (pending != _pendingShows.end()) _pendingShows.erase(pending);
}

} // namespace Idle::Game
