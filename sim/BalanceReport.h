#pragma once

#include "sim/BalanceLog.h"
#include "sim/PlayerProfile.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace Idle::Sim {

// What a player feels, each measured on the session of one profile.
struct BalanceTargets {
    double firstPurchaseActive = 15;     // seconds until the first purchase, active player
    double firstPurchaseCasual = 30;     // and casual player
    int purchasesInTenMinutes = 20;      // at least this many purchases in the first 10 minutes (active)
    double gapWindow = 3600;             // in the first hour ...
    double longestGap = 5 * 60;          // ... never longer than this without a purchase
    double firstBossFrom = 10 * 60;      // the first boss is met after this much play (active) ...
    double firstBossTo = 20 * 60;        // ... and before this much
    double allTurretsFrom = 7 * 3600;    // every turret bought between these (active)
    double allTurretsTo = 10 * 3600;
    double allTurretsBoosterFrom = 4 * 3600; // and not before this with boosters
    int wallsFrom = 100;                 // from this boss ...
    int wallsTo = 800;                   // ... to this one, each takes longer to beat than the one before
    double longestBoss = 3 * 3600;       // and none longer than this
    double longestGoalGap = 3600;        // a player who relaunches meets a new goal at least this often ...
    double risingWindow = 3600;          // ... and the highest level still rises in this last stretch
    double risingRunFrom = 30 * 3600;    // of a run this long (a shorter may end just after a relaunch)
};

// One target's verdict.
struct Verdict {
    std::string target;
    std::string result;
    bool met = false;
    bool judged = true; // false: shown for the record, the run is too short for it to mean anything
};

// A profile's session.
struct ProfileRun {
    PlayerProfile profile;
    BalanceLog log;
};

// The targets that apply to this profile, judged on its session of `hours`.
[[nodiscard]] std::vector<Verdict> Judge(const ProfileRun& run, double hours, const BalanceTargets& targets);

// Writes the Markdown tables of every session and the verdicts, then a summary of all; returns whether
// every target is met.
bool WriteReport(std::ostream& out, const std::vector<ProfileRun>& runs, double hours, const BalanceTargets& targets);

// Writes the plot as SVG: each profile's highest level against time, a dot at each turret's unlock,
// a tick at each relaunch.
void WritePlot(const std::filesystem::path& file, const std::vector<ProfileRun>& runs, double hours);

// "1:02:03"; "-" for a negative time (never happened).
[[nodiscard]] std::string Clock(double seconds);

} // namespace Idle::Sim
