/*
 * Applies each gain to the run's counts and the all-time counts side by side. The public methods
 * wrap their change in a lambda for Add, except AddPlayTime, which updates both sets itself
 * because it raises the event less often.
 */
#include "state/Statistics.h"

#include "state/SaveDocument.h"

#include <algorithm>
#include <cmath>

namespace Idle::Game {
namespace {

// The saved form is a plain mantissa and order, so the sum is made in ScientificNotation and
// converted back.
void AddBig(JsonScientificNotation& to, ScientificNotation amount) {
    to = ToJson(FromJson(to) + amount);
}

// Counts stop at the reader's limit, so that a save always reads back.
void Increment(std::int64_t& count) {
    count = std::min(count + 1, Data::SaveDocumentLimits::MaxCount);
}

} // namespace

ScientificNotation FromJson(JsonScientificNotation value) {
    return {value.Mantissa, value.Order};
}

JsonScientificNotation ToJson(ScientificNotation value) {
    return {value.Mantissa(), value.Order()};
}

Statistics::Statistics(const Data::JsonSavedStatistics& saved) : _run(saved.Run), _total(saved.Total) {}

// Both sets are changed before the event is raised, so a listener that reads Run or Total sees the
// new values.
template <class Change>
void Statistics::Add(Count count, Change change) {
    change(_run);
    change(_total);
    OnChange.Raise(count);
}

void Statistics::AddPlayTime(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative values.
    if (!(seconds > 0)) return;
    const double before = _total.TimePlayed;
    const double limit = Data::SaveDocumentLimits::MaxTimePlayed;
    _run.TimePlayed = std::min(_run.TimePlayed + seconds, limit);
    _total.TimePlayed = std::min(_total.TimePlayed + seconds, limit);
    // Going from 59.9 to 60.1 seconds moves the floor from 0 to 1 and raises the event. A step
    // across several minutes raises it once, and at the limit it stays silent.
    if (std::floor(_total.TimePlayed / 60) > std::floor(before / 60)) OnChange.Raise(Count::TimePlayed);
}

void Statistics::AddTap() {
    Add(Count::Taps, [](Data::JsonSavedCounts& c) { Increment(c.Taps); });
}

void Statistics::AddKill() {
    Add(Count::Kills, [](Data::JsonSavedCounts& c) { Increment(c.Kills); });
}

void Statistics::AddBossBeaten() {
    Add(Count::BossesBeaten, [](Data::JsonSavedCounts& c) { Increment(c.BossesBeaten); });
}

void Statistics::ReachLevel(int level) {
    // The run can stand below the all-time record: with 3 and 40, level 5 lifts the run, and the
    // max below leaves 40 as it is.
    if (level <= _run.HighestLevel && level <= _total.HighestLevel) return;
    Add(Count::HighestLevel, [level](Data::JsonSavedCounts& c) { c.HighestLevel = std::max(c.HighestLevel, level); });
}

void Statistics::EarnCoins(ScientificNotation amount) {
    Add(Count::CoinsEarned, [amount](Data::JsonSavedCounts& c) { AddBig(c.CoinsEarned, amount); });
}

void Statistics::EarnGrols(ScientificNotation amount) {
    Add(Count::GrolsEarned, [amount](Data::JsonSavedCounts& c) { AddBig(c.GrolsEarned, amount); });
}

void Statistics::AddOfflineTime(double seconds) {
    if (!(seconds > 0)) return;
    Add(Count::OfflineTimeCollected, [seconds](Data::JsonSavedCounts& c) {
        c.OfflineTimeCollected = std::min(c.OfflineTimeCollected + seconds, Data::SaveDocumentLimits::MaxTimePlayed);
    });
}

void Statistics::AddVideoWatched() {
    Add(Count::VideosWatched, [](Data::JsonSavedCounts& c) { Increment(c.VideosWatched); });
}

} // namespace Idle::Game
