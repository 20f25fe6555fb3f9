/*
 * Shows a banner when a boss arrives and drives its fade from a single age counter. OnEnable and
 * NewEnemy ask LevelInformation whether there is a boss. Show sets the age to 0 and makes sure the
 * Fade routine runs; Hide sets it to -1, which tells Fade to stop.
 */
#include "ui/BossBanner.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "services/Localization.h"
#include "ui/Reference.h"

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

std::string BossBanner::TextFor(int level) const {
    return GameSpace::LocalizedText(fields.textKey, std::to_string(level));
}

void BossBanner::OnEnable() {
    _newEnemies = Require(fields.enemyHealth).OnInitialized.Connect(this, &BossBanner::NewEnemy);
    const LevelInformation* flow = fields.levelInformation.Get();
    if (flow && flow->IsBoss() && flow->Phase() == EnemyPhase::Showing) Show();
}

void BossBanner::OnDisable() {
    _newEnemies.Disconnect();
    Hide();
}

void BossBanner::NewEnemy(ScientificNotation) {
    const LevelInformation* flow = fields.levelInformation.Get();
    if (flow && flow->IsBoss()) {
        Show();
    } else {
        Hide(); // the player left the boss's level
    }
}

void BossBanner::Show() {
    const GameLevel& level = Require(fields.gameLevel);
    Require(fields.label).SetText(TextFor(level.Value()));
    Engine::CanvasGroup& banner = Require(fields.banner);
    banner.SetAlpha(0);
    banner.GetGameObject().SetActive(true);
    _age = 0;
    // A routine still running is kept, since the age of 0 already restarts its fade; a second one
    // would advance the age twice a frame.
    if (!_fade.IsRunning()) _fade = StartRoutine(Fade());
}

void BossBanner::Hide() {
    // A missing banner is tolerated here because Fade calls Hide in that very case.
    if (Engine::CanvasGroup* banner = fields.banner.Get()) banner->GetGameObject().SetActive(false);
    _age = -1;
}

Engine::Routine BossBanner::Fade() {
    while (IsShowing()) {
        co_await Engine::NextFrame{};
        // The banner may have been hidden during the wait, and then the age of -1 must not be
        // counted up.
        if (!IsShowing()) co_return;
        _age += Engine::Time::DeltaTime();
        Engine::CanvasGroup* banner = fields.banner.Get();
        if (!banner || _age >= FadeIn + Hold + FadeOut) {
            Hide();
            co_return;
        }
        // At age 0.1 alpha is 0.1 / 0.25 = 0.4, and at 1.0 it is 1. At 2.12 it is 1 - 0.27 / 0.45
        // = 0.4. The check above ends the fade at 2.3 seconds, before alpha can fall below 0.
        const float alpha = _age < FadeIn          ? _age / FadeIn
                            : _age < FadeIn + Hold ? 1
                                                   : 1 - (_age - FadeIn - Hold) / FadeOut;
        banner->SetAlpha(alpha);
    }
}

void BossBanner::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.enemyHealth);
    map.Remap(fields.levelInformation);
    map.Remap(fields.gameLevel);
    map.Remap(fields.banner);
    map.Remap(fields.label);
}

} // namespace Idle::Game::UI
