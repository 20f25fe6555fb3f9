#pragma once

#include "core/ScientificNotation.h"
#include "engine/Event.h"
#include "state/JsonSavedData.h"

#include <cstdint>

namespace Idle::Game {

// The counts of play, for this run (since the last relaunch) and for all time. Each count goes up
// in both at once and then raises OnChange with its kind; the run's counts start again at a
// relaunch. Main thread only.
class Statistics final {
public:
    enum class Count {
        TimePlayed,
        Taps,
        Kills,
        BossesBeaten,
        HighestLevel,
        CoinsEarned,
        GrolsEarned,
        VideosWatched,
        OfflineTimeCollected
    };

    // Raised after a count went up; for the time played, once per whole minute of play.
    Engine::Event<Count> OnChange;

    explicit Statistics(const Data::JsonSavedStatistics& saved);
    Statistics(const Statistics&) = delete;
    Statistics& operator=(const Statistics&) = delete;

    void AddPlayTime(double seconds);
    void AddTap();
    void AddKill();
    void AddBossBeaten();
    // The highest level reached, in the run and in all time, rises to level when below it.
    void ReachLevel(int level);
    void EarnCoins(ScientificNotation amount);
    void EarnGrols(ScientificNotation amount);
    void AddVideoWatched();
    // Seconds of time away whose earnings were collected.
    void AddOfflineTime(double seconds);

    [[nodiscard]] const Data::JsonSavedCounts& Run() const { return _run; }
    [[nodiscard]] const Data::JsonSavedCounts& Total() const { return _total; }
    [[nodiscard]] Data::JsonSavedStatistics GetJsonData() const { return {_run, _total}; }

private:
    template <class Change>
    void Add(Count count, Change change);

    Data::JsonSavedCounts _run;
    Data::JsonSavedCounts _total;
};

// A big number of the save document and back.
[[nodiscard]] ScientificNotation FromJson(JsonScientificNotation value);
[[nodiscard]] JsonScientificNotation ToJson(ScientificNotation value);

} // namespace Idle::Game
