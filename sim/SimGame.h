#pragma once

#include "battle/DamageDealer.h"
#include "battle/EnemyHealth.h"
#include "battle/GameLevel.h"
#include "battle/LevelInformation.h"
#include "battle/TapDamageDealer.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "game/GameSceneInitializer.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace Idle::Sim {

// The real game from a new save on the headless backend's virtual clock, in the data folder it is
// given. It is played as a player would: taps on the field, presses of named
// buttons; nothing reaches into the game's state except to read it.
class SimGame final {
public:
    // Starts the game (offline) with its save in folder and runs frames until the game scene is up;
    // frames last step seconds.
    SimGame(double step, std::uint64_t seed, const std::filesystem::path& folder);
    ~SimGame();
    SimGame(const SimGame&) = delete;
    SimGame& operator=(const SimGame&) = delete;

    // Taps the field's centre tapsPerSecond times a second for some seconds of game time (0: none).
    // Fractions of a tap carry over to the next call, so that slow rates still tap.
    void Tap(double seconds, double tapsPerSecond);
    // The fastest rate Tap keeps with frames of `step` seconds: a tap needs two frames.
    [[nodiscard]] static double MaxTapsPerSecond(double step) { return 1.0 / (2 * step); }
    // Lets some seconds of game time pass without input.
    void Wait(double seconds);
    // Presses the active interface object of that name through the input script, as a finger would.
    void Click(const std::string& name);
    // Raises the click of the active button of that name; false when there is none or it is not
    // pressable (a hidden row, a button switched off).
    bool Press(const std::string& name);

    // Seconds of game time since the start.
    [[nodiscard]] double Time() const;

    template <class T>
    [[nodiscard]] static T& Find() {
        const auto found = Engine::World::Current().FindObjectsOfType<T>();
        if (found.empty()) throw std::logic_error("the game scene lacks a component the simulator reads");
        return *found.front();
    }
    [[nodiscard]] static Game::GameInfo& State() { return *Find<Game::GameSceneInitializer>().GameInfo(); }

private:
    void Play(const std::string& script);

    std::unique_ptr<Engine::Preferences> _preferences;
    std::unique_ptr<Engine::Application> _app;
    Engine::HeadlessBackend* _backend = nullptr;
    double _step;
    double _time = 0;
    double _tapsOwed = 0; // the fraction of a tap that the last Tap left
};

} // namespace Idle::Sim
