#pragma once

#include "core/ScientificNotation.h"
#include "engine/Event.h"
#include "state/JsonSavedData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Idle::Game {

// The numbers of relaunching: when it unlocks, what it pays and what cores and achievements add to
// the turret damage. The game's own numbers come from content/Data/Relaunch/Relaunch.json.
struct RelaunchRules {
    int UnlockLevel = 300;          // a relaunch needs a highest level of the run above it
    int BaseLevel = 200;            // cores = floor(CoresScale * ((M - BaseLevel) / LevelsPerStep)^Exponent)
    int LevelsPerStep = 100;
    double CoresScale = 10;
    double Exponent = 2;
    // Beyond this level the cores grow as the enemies' health does: each step past it multiplies
    // what the power pays there by GrowthPerStep (the larger of the two counts).
    int GrowthFromLevel = 800;
    double GrowthPerStep = 200;
    double DamagePerCore = 0.10;        // added to the permanent damage factor by each core
    double DamagePerAchievement = 0.01; // and by each achievement

    // The cores owned after relaunching from a run whose highest level is M (never fewer than 0);
    // whole numbers up to 10^15, and past that as many digits as the big numbers keep.
    [[nodiscard]] ScientificNotation CoresFor(int highestLevel) const;
};

// What outlives a run: the cores, the number of relaunches, the achievements earned, and the
// highest level of the run under way. Main thread only.
class Career final {
public:
    // Raised with the id of an achievement as it is earned.
    Engine::Event<const std::string&> OnAchievementEarned;

    explicit Career(const Data::JsonSavedData& document);
    Career(const Career&) = delete;
    Career& operator=(const Career&) = delete;

    [[nodiscard]] ScientificNotation Cores() const { return _cores; }
    [[nodiscard]] int Relaunches() const { return _relaunches; }
    // The highest level of this run: the saved one, or the current level when that is higher (a
    // document without one reads it as its current level).
    [[nodiscard]] int RunHighestLevel(int currentLevel) const;

    [[nodiscard]] const std::vector<std::string>& Achievements() const { return _achievements; }
    [[nodiscard]] bool HasAchievement(std::string_view id) const;
    // Earns an achievement once: false, with nothing raised, when it was earned before.
    bool Earn(const std::string& id);

    // The factor of the turret damage: 1 + each core's share + each achievement's share.
    [[nodiscard]] ScientificNotation DamageFactor(const RelaunchRules& rules) const;
    // The cores a relaunch now would add, with the run's highest level at highestLevel.
    [[nodiscard]] ScientificNotation CoresGained(const RelaunchRules& rules, int highestLevel) const;

    // Writes cores, relaunches, the run's highest level and the achievements into document.
    void WriteInto(Data::JsonSavedData& document, int currentLevel) const;

private:
    ScientificNotation _cores;
    int _relaunches;
    int _runHighestLevel;
    std::vector<std::string> _achievements;
};

// The document of the run after relaunching from `current`: the level, coins, grols, turrets,
// modules (room back to a new game's) and catalysts start again, the run's statistics too; the
// gems, running boosters, statistics of all time, achievements, creation stamp and kept unknown
// keys stay; the cores rise by what the run's highest level pays and the relaunches by one.
[[nodiscard]] Data::JsonSavedData RelaunchedDocument(const Data::JsonSavedData& current, const RelaunchRules& rules);

} // namespace Idle::Game
