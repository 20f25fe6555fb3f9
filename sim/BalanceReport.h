#pragma once

#include "sim/BalanceLog.h"

#include <filesystem>
#include <ostream>

namespace Idle::Sim {

// The balance targets a session is held to.
struct BalanceTargets {
    double firstBossFrom = 20 * 60; // the first boss is met after this much active play ...
    double firstBossTo = 40 * 60;   // ... and before this much
    double allTurretsBy = 10.5 * 3600;
    double gapWindow = 2 * 3600; // in the first two hours ...
    double longestGap = 15 * 60; // ... never longer than this without a purchase
    double wallAtLeast = 3 * 60; // a boss is a wall when it stands this long
};

// Writes the Markdown table of a session of `hours` and the verdict on each target; returns
// whether every target is met.
bool WriteTable(std::ostream& out, const BalanceLog& log, double hours, const BalanceTargets& targets);

// Writes the plot as SVG: the highest level and the coin balance (as a power of ten) against time,
// a mark at each turret's unlock.
void WritePlot(const std::filesystem::path& file, const BalanceLog& log, double hours);

} // namespace Idle::Sim
