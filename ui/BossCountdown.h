#pragma once

#include "battle/GameLevel.h"
#include "core/SecureInt.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Graphic.h"

#include <string>

namespace Idle::Game::UI {

// The line under the level: "Boss in 12 levels" below the next boss, and at a boss, once it has
// stood for HintSeconds without falling, the hint "Too strong? Step back to farm". Follows the level
// numbers' announcements while enabled; the hint waits on a routine that a new level stops.
class BossCountdown final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<Engine::Component> gameLevel; // the level numbers (GameLevel)
        Engine::Handle<Engine::TextLabel> label;
    };
    Fields fields;

    // How long a boss stands before the hint shows.
    static constexpr double HintSeconds = 30;

    // The countdown text for the level being viewed and the highest level reached ("" at a boss).
    [[nodiscard]] static std::string CountdownText(int level, int highestReached);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Render(SecureInt level);
    Engine::Routine HintLater(int level);
    [[nodiscard]] const GameLevel* Level() const;

    Engine::ScopedConnection _levelChange;
    Engine::RoutineHandle _hint{};
};

} // namespace Idle::Game::UI
