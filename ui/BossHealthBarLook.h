#pragma once

#include "battle/EnemyHealth.h"
#include "battle/LevelInformation.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Object.h"

#include <optional>

namespace Idle::Game::UI {

// Gives the health bar its boss look (its own fill and frame, and a tag) while a boss is on the field.
// The look changes as the new enemy's health is set, so no frame shows a boss's health in the
// ordinary look; between enemies nothing is checked.
class BossHealthBarLook final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<LevelInformation> levelInformation;
        Engine::Handle<EnemyHealth> enemyHealth; // announces every new enemy
        Engine::Handle<Engine::Image> fill;
        Engine::Handle<Engine::Image> frame;
        Engine::Handle<Engine::GameObject> bossTag; // shown with a boss only
        Engine::Sprite fillSprite, bossFillSprite;
        Engine::Sprite frameSprite, bossFrameSprite;
    };
    Fields fields;

    // Whether the boss look shows.
    [[nodiscard]] bool ShowsBoss() const { return _boss.value_or(false); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Apply();

    Engine::ScopedConnection _newEnemies;
    std::optional<bool> _boss; // the look applied last
};

} // namespace Idle::Game::UI
