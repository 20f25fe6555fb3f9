#pragma once

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "game/Relauncher.h"
#include "game/WindowTextDisplay.h"

#include <vector>

namespace Idle::Game {

// The statistics window's table: for this run and for all time, the time played, taps, kills,
// bosses beaten, highest level, coins and grols earned, videos watched, relaunches and cores,
// shown each time the window opens.
class StatisticsDisplay final : public WindowTextDisplay {
public:
    // The labels of one row of the table, in the order above.
    struct Row {
        Engine::Handle<Engine::TextLabel> run;
        Engine::Handle<Engine::TextLabel> total;
    };
    struct Fields {
        Engine::Handle<GameSceneInitializer> initializer;
        Engine::Handle<Relauncher> relauncher; // the cores this run would pay
        std::vector<Row> rows;
    };
    Fields fields;

    static constexpr std::size_t RowCount = 10;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Render() override;
};

} // namespace Idle::Game
