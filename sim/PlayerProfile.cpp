/*
 * Holds the fixed table of simulated players and finds one by name; the table is a function-local
 * static, so pointers from FindPlayerProfile stay valid while the program runs.
 */
#include "sim/PlayerProfile.h"

namespace Idle::Sim {

const std::vector<PlayerProfile>& PlayerProfiles() {
    static const std::vector<PlayerProfile> profiles{
        {"idle", 1, true, false, false},
        {"casual", 1, false, false, false},
        {"active", 5, false, true, false},
        {"booster", 5, false, true, true},
        {"relauncher", 5, false, true, false, true},
    };
    return profiles;
}

const PlayerProfile* FindPlayerProfile(const std::string& name) {
    for (const PlayerProfile& profile : PlayerProfiles())
        if (profile.name == name) return &profile;
    return nullptr;
}

} // namespace Idle::Sim
