#pragma once

#include "state/BoosterSaveData.h"
#include "state/JsonSavedData.h"
#include "state/RewardedVideoLog.h"

#include <cstdint>
#include <list>

namespace Idle::Game {

// The running coin boosters in order of adding, and their combined coin multiplier: 1 plus the sum
// of their multipliers (it adds, it does not multiply). References to listed boosters stay valid
// until they are deleted.
class GameInfoBoosters final {
public:
    // Largest end time a save may hold (9999-12-31 UTC as a file time); later ones are not read.
    static constexpr std::int64_t MaxFileTime = 2'650'467'743'999'999'999;

    // Takes the saved boosters whose end time is after now, each running on the monotonic clock for
    // the time it has left; the others are dropped.
    explicit GameInfoBoosters(const Data::JsonSavedBoosters& boosters);
    // The same at the file time now, for a document saved at savedAt (0: unknown): a booster keeps
    // at most the time it had left then.
    GameInfoBoosters(const Data::JsonSavedBoosters& boosters, std::int64_t now, std::int64_t savedAt);
    GameInfoBoosters(const GameInfoBoosters&) = delete;
    GameInfoBoosters& operator=(const GameInfoBoosters&) = delete;

    // The rewarded videos watched for boosters, and their limit.
    [[nodiscard]] RewardedVideoLog& Videos() { return _videos; }
    [[nodiscard]] const RewardedVideoLog& Videos() const { return _videos; }
    // The combined coin multiplier.
    [[nodiscard]] int Multiplier() const { return _multiplier; }
    // The boosters, read-only.
    [[nodiscard]] const std::list<BoosterSaveData>& ListBoosters() const { return _listBoosters; }

    // The first booster of the type, or nullptr.
    [[nodiscard]] BoosterSaveData* Find(BoosterType type);
    // Adds the booster's multiplier and appends it; returns the listed booster.
    BoosterSaveData& Add(BoosterSaveData booster);
    // Subtracts the listed booster's multiplier and removes it; false (nothing changed) when the
    // booster is not one of this list's.
    bool DeleteBooster(const BoosterSaveData& booster);
    // One item per booster still active now, in list order, with its end time as a file time: now
    // on the wall clock plus the time it has left; and the videos watched.
    [[nodiscard]] Data::JsonSavedBoosters GetJsonData() const;
    // The same, with the ends counted from the file time now.
    [[nodiscard]] Data::JsonSavedBoosters GetJsonData(std::int64_t now) const;

private:
    int _multiplier = 1;
    std::list<BoosterSaveData> _listBoosters;
    RewardedVideoLog _videos;
};

} // namespace Idle::Game
