#include "ui/EnemyHealthDisplay.h"

#include "ui/Reference.h"

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

void EnemyHealthDisplay::OnEnable() {
    EnemyHealth& enemyHealth = Require(fields._enemyHealth);
    Initialize(enemyHealth.Value());
    Render(enemyHealth.Value());
    _initializedSubscription = enemyHealth.OnInitialized.Connect(this, &EnemyHealthDisplay::Initialize);
    _changeSubscription = enemyHealth.OnChange.Connect(this, &EnemyHealthDisplay::Render);
}

void EnemyHealthDisplay::OnDisable() {
    _initializedSubscription.Disconnect();
    _changeSubscription.Disconnect();
}

void EnemyHealthDisplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._enemyHealth);
    map.Remap(fields._progressBar);
    map.Remap(fields._tmpValue);
}

void EnemyHealthDisplay::Initialize(ScientificNotation value) {
    ProgressBarScn& bar = Require(fields._progressBar);
    bar.SetMaxValue(value);
    bar.ChangeDisplay(value);
}

void EnemyHealthDisplay::Render(ScientificNotation value) {
    // Both references are checked first, so a fault leaves bar and label as they were.
    ProgressBarScn& bar = Require(fields._progressBar);
    Engine::TextLabel& label = Require(fields._tmpValue);
    bar.ChangeDisplay(value);
    label.SetText(value.ToString());
}

} // namespace Idle::Game::UI
