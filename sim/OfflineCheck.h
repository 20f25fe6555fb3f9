#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Idle::Sim {

// The closed form of time away against the real game left open on one level.
struct FarmComparison {
    double hours = 0;
    int seeds = 0;          // runs summed
    double killsPlayed = 0; // by the real game, over all runs
    double killsFormula = 0;
    double coinsPlayed = 0;
    double coinsFormula = 0;
    [[nodiscard]] double KillsError() const { return killsFormula / killsPlayed - 1; }
    [[nodiscard]] double CoinsError() const { return coinsFormula / coinsPlayed - 1; }
};

// What 8 hours away pay against a profile's own online play after some hours of it.
struct OnlineComparison {
    std::string profile;
    double atHours = 0;
    double awayBase = 0;   // coins of 8 h away at the base shares
    double awayTop = 0;    // coins of 8 h away with both miners at their top
    double online90 = 0;   // coins the profile earns in its next 1.5 h of play
    double online180 = 0;  // and in its next 3 h
};

struct OfflineCheckResult {
    std::vector<FarmComparison> farms;
    double cappedRatio = 0; // what 24 h away pay over what 8 h pay
    std::vector<OnlineComparison> online;
};

// Runs the checks (frames of step seconds); the profiles' runs start from seed.
[[nodiscard]] OfflineCheckResult RunOfflineCheck(double step, unsigned long long seed);
// Writes the tables and the verdicts; true when every target is met: kills within 1 % and coins
// within 2 % over 1 h and 8 h, longer absences paying the 8 h cap, and 8 h away worth at most
// 1.5 h of online play at the base shares (3 h with both miners at their top).
bool WriteOfflineReport(std::ostream& out, const OfflineCheckResult& result);

} // namespace Idle::Sim
