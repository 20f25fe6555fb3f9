#pragma once

#include <string>
#include <vector>

namespace Idle::Sim {

// How one kind of player plays.
struct PlayerProfile {
    std::string name;
    double tapsPerSecond = 0;      // steady tapping whenever no window is open
    bool tapsUntilFirstPurchase = false; // stops tapping for good once something is bought
    bool farmsSmart = false; // farms where coins or grols pay best, not just below the boss
    bool usesBoosters = false; // watches every video it may and spends its gems on offers
    bool relaunches = false;   // relaunches for cores (see BalancePolicy)
};

// idle, casual, active, booster and relauncher, in that order.
[[nodiscard]] const std::vector<PlayerProfile>& PlayerProfiles();
// The profile of that name; nullptr when there is none.
[[nodiscard]] const PlayerProfile* FindPlayerProfile(const std::string& name);

} // namespace Idle::Sim
