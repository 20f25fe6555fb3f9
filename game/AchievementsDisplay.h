#pragma once

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "game/GameSceneInitializer.h"
#include "game/WindowTextDisplay.h"

#include <string>
#include <vector>

namespace Idle::Game {

// The achievements window: a summary line (how many are earned and what they add to the turret
// damage) and one row per achievement, lit when earned, else with its progress; shown each time
// the window opens.
class AchievementsDisplay final : public WindowTextDisplay {
public:
    struct Row {
        std::string id;
        Engine::Handle<Engine::TextLabel> progress; // "37 / 100", or a tick once earned
        Engine::Handle<Engine::Image> background;   // lit once earned
    };
    struct Fields {
        Engine::Handle<GameSceneInitializer> initializer;
        Engine::Handle<Engine::TextLabel> summary;
        std::vector<Row> rows;
        Engine::Sprite earned;
        Engine::Sprite open;
    };
    Fields fields;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Render() override;
};

} // namespace Idle::Game
