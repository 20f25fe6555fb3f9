#pragma once

#include "battle/EnemyHealth.h"
#include "core/ScientificNotation.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Graphic.h"
#include "services/ILocalizationItem.h"
#include "ui/ProgressBarScn.h"

#include <string>

namespace Idle::Game::UI {

// Shows the enemy's remaining health as text, "remaining / full" (both rounded up to whole points, so
// a living enemy never reads 0), and as a bar that a new enemy fills; follows the health exactly
// while enabled; a change of language or notation shows the text again.
class EnemyHealthDisplay final : public Engine::Component, public ILocalizationItem {
public:
    struct Fields {
        Engine::Handle<EnemyHealth> _enemyHealth;    // the health shown
        Engine::Handle<ProgressBarScn> _progressBar; // the bar, full at a new enemy's health
        Engine::Handle<Engine::TextLabel> _tmpValue; // the label of the remaining health
    };
    Fields fields;

    // Brings bar and label up to date, then follows OnInitialized and OnChange, in that order.
    void OnEnable() override;
    // Stops following both, in the same order.
    void OnDisable() override;
    // Shows the present health's text again (the bar is left as it is).
    void ChangeLocalization() override;

    // The remaining health as the text shows it: rounded up to whole points, so that a living enemy
    // never reads 0.
    static ScientificNotation ShownHealth(ScientificNotation value);
    // The label's text for a remaining and a full health: "7 / 11" (the remaining alone before any enemy).
    static std::string HealthText(ScientificNotation value, ScientificNotation full);

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    // A new enemy: its full health fills the bar (the label is left alone).
    void Initialize(ScientificNotation value);
    // The bar, then the label, show the value an event carried.
    void Render(ScientificNotation value);
    // The label shows a remaining health of the health followed.
    void RenderLabel(Engine::TextLabel& label, ScientificNotation value) const;

    // To the health followed now, whatever the fields say later.
    Engine::ScopedConnection _initializedSubscription;
    Engine::ScopedConnection _changeSubscription;
};

} // namespace Idle::Game::UI
