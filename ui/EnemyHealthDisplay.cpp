#include "ui/EnemyHealthDisplay.h"

#include "ui/Reference.h"

#include <cmath>

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

namespace {

// Orders from which a double holds no fraction any more: the value shows as it is.
constexpr int WholeFromOrder = 15;

} // namespace

ScientificNotation EnemyHealthDisplay::ShownHealth(ScientificNotation value) {
    if (value.IsZero() || value.Order() >= WholeFromOrder) return value;
    const double health = value.Mantissa() * std::pow(10.0, value.Order());
    // The tolerance keeps float noise just above a whole number (13.000000000002) from showing one more.
    return ScientificNotation(std::ceil(health * (1 - 1e-12)));
}

std::string EnemyHealthDisplay::HealthText(ScientificNotation value, ScientificNotation full) {
    if (full.IsZero()) return ShownHealth(value).ToString();
    std::string text = ShownHealth(value).ToString();
    text += " / ";
    text += ShownHealth(full).ToString();
    return text;
}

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
    RenderLabel(label, value);
}

void EnemyHealthDisplay::RenderLabel(Engine::TextLabel& label, ScientificNotation value) const {
    // The full health comes from the health itself: a display enabled mid-fight still knows it.
    const EnemyHealth* health = fields._enemyHealth.Get();
    label.SetText(HealthText(value, health ? health->FullHealth() : ScientificNotation()));
}

void EnemyHealthDisplay::ChangeLocalization() {
    const EnemyHealth* health = fields._enemyHealth.Get();
    Engine::TextLabel* label = fields._tmpValue.Get();
    if (!IsActiveAndEnabled() || !health || !label) return; // it catches up when enabled
    RenderLabel(*label, health->Value());
}

} // namespace Idle::Game::UI
