#pragma once

#include "engine/Event.h"
#include "engine/MonotonicClock.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace Idle::Game {

// How many rewarded videos may be watched for boosters in a rolling period, as the ad networks
// cap them.
struct RewardedVideoLimit {
    int maxVideos = 1;
    Engine::TimeSpan period = Engine::TimeSpan::FromSeconds(24 * 3600.0);
};

// The rewarded videos watched for boosters, on the monotonic clock (no change of the wall clock
// during play moves them), and the limit on them; without a limit every video may be watched.
class RewardedVideoLog final {
public:
    Engine::Event<> OnVideoWatched;

    RewardedVideoLog() = default;
    // The saved watch times (file times), each at least as old at the file time now as it was in a
    // document saved at savedAt (0: unknown): a clock set back between two runs lengthens no wait.
    RewardedVideoLog(const std::vector<std::int64_t>& watchedAt, std::int64_t now, std::int64_t savedAt);
    RewardedVideoLog(const RewardedVideoLog&) = delete;
    RewardedVideoLog& operator=(const RewardedVideoLog&) = delete;

    void SetLimit(RewardedVideoLimit limit);

    // Whether the videos watched in the last period leave room for one more.
    [[nodiscard]] bool MayWatch() const;
    // While no video may be watched: when the next one may (the oldest counted one leaves the period).
    [[nodiscard]] std::optional<Engine::MonotonicTime> NextAllowed() const;
    // Counts a video watched now and raises OnVideoWatched.
    void Add();

    // The watch times still inside the period, oldest first, as file times counted back from the
    // file time now.
    [[nodiscard]] std::vector<std::int64_t> GetJsonData(std::int64_t now) const;

private:
    // The watch times of the last period, oldest first.
    [[nodiscard]] std::vector<Engine::MonotonicTime> Counted() const;
    [[nodiscard]] Engine::TimeSpan Period() const;

    std::optional<RewardedVideoLimit> _limit;
    std::deque<Engine::MonotonicTime> _watched; // oldest first
};

} // namespace Idle::Game
