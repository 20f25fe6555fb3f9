/*
 * Measures a session's recorded times: the longest stretch without a purchase or goal, and the
 * purchases made by a moment.
 */
#include "sim/BalanceLog.h"

#include <algorithm>

namespace Idle::Sim {

namespace {

// The longest stretch between from and to without one of the sorted times: where it begins, its length.
std::pair<double, double> LongestBetween(const std::vector<double>& times, double from, double to) {
    // The window's edges bound stretches too: times 10 and 40 within 0 to 100 leave 10, 30 and 60,
    // giving {40, 60}.
    double last = from;
    std::pair<double, double> longest{from, 0};
    for (const double time : times) {
        if (time > to) break;
        if (time < from) continue;
        // Strictly longer, so the earliest of equal stretches is kept.
        if (time - last > longest.second) longest = {last, time - last};
        last = time;
    }
    if (to - last > longest.second) longest = {last, to - last};
    return longest;
}

} // namespace

std::pair<double, double> BalanceLog::LongestGapStart(double from, double to) const {
    return LongestBetween(purchases, from, to);
}

double BalanceLog::LongestGoalGap(double from, double to) const {
    // Sorts a copy, as the scan stops at the first time past the window.
    std::vector<double> sorted = goals;
    std::sort(sorted.begin(), sorted.end());
    return LongestBetween(sorted, from, to).second;
}

int BalanceLog::PurchasesBy(double time) const {
    return static_cast<int>(std::count_if(purchases.begin(), purchases.end(), [time](double at) { return at <= time; }));
}

} // namespace Idle::Sim
