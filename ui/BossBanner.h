#pragma once

#include "battle/EnemyHealth.h"
#include "battle/GameLevel.h"
#include "battle/LevelInformation.h"
#include "core/ScientificNotation.h"
#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Graphic.h"
#include "engine/Object.h"

#include <string>

namespace Idle::Game::UI {

// Announces a boss as it arrives: a banner with "Boss" and the level (in the player's language)
// fades in across the field, stays a moment and fades out.
class BossBanner final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<EnemyHealth> enemyHealth;           // a new enemy is initialised
        Engine::Handle<LevelInformation> levelInformation; // tells a boss
        Engine::Handle<GameLevel> gameLevel;               // the level shown on the banner
        Engine::Handle<Engine::CanvasGroup> banner;        // the banner's object, inactive when hidden
        Engine::Handle<Engine::TextLabel> label;
        std::string textKey = "Boss_Banner"; // its text, "{0}" standing for the level
    };
    Fields fields;

    static constexpr float FadeIn = 0.25f;
    static constexpr float Hold = 1.6f;
    static constexpr float FadeOut = 0.45f;

    // Whether the banner shows.
    [[nodiscard]] bool IsShowing() const { return _age >= 0; }
    // The banner's text for a level in the current language.
    [[nodiscard]] std::string TextFor(int level) const;

    // Shows the banner of a boss that arrived before this was enabled (at the start-up); follows new enemies.
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void NewEnemy(ScientificNotation health);
    void Show();
    void Hide();
    // Fades the banner in, holds it and fades it out; runs only while it shows.
    Engine::Routine Fade();

    Engine::ScopedConnection _newEnemies;
    Engine::RoutineHandle _fade;
    float _age = -1; // seconds since shown; negative when hidden
};

} // namespace Idle::Game::UI
