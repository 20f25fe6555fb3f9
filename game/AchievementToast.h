#pragma once

#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "game/GameSceneInitializer.h"

#include <string>
#include <vector>

namespace Idle::Game {

// A short note over the heads-up display (under the windows) for each achievement earned: it fades
// in, stays for a while and fades out; several earned at once follow one another, and a crowd of
// them (a save of an earlier version) shows as one note with their count.
class AchievementToast final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<GameSceneInitializer> initializer;
        Engine::Handle<Engine::GameObject> panel; // shown while a note is up
        Engine::Handle<Engine::CanvasGroup> group;
        Engine::Handle<Engine::TextLabel> label;
    };
    Fields fields;

    static constexpr float ShowSeconds = 2.5f;
    static constexpr float FadeSeconds = 0.25f;
    static constexpr std::size_t CrowdSize = 4; // from this many waiting, one note says how many

    // Follows the career once the start-up has made it.
    void Start() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Earned(const std::string& id);
    Engine::Routine ShowAll();
    [[nodiscard]] std::string NextText();

    std::vector<std::string> _waiting;
    bool _showing = false;
    Engine::ScopedConnection _earned;
};

} // namespace Idle::Game
