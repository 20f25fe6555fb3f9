#include "sim/BalanceLog.h"

#include <algorithm>

namespace Idle::Sim {

namespace {

double LongestBetween(const std::vector<double>& times, double from, double to) {
    double last = from;
    double longest = 0;
    for (const double time : times) {
        if (time > to) break;
        if (time < from) continue;
        longest = std::max(longest, time - last);
        last = time;
    }
    return std::max(longest, to - last);
}

} // namespace

double BalanceLog::LongestGap(double from, double to) const {
    return LongestBetween(purchases, from, to);
}

double BalanceLog::LongestGoalGap(double from, double to) const {
    std::vector<double> sorted = goals;
    std::sort(sorted.begin(), sorted.end());
    return LongestBetween(sorted, from, to);
}

int BalanceLog::PurchasesBy(double time) const {
    return static_cast<int>(std::count_if(purchases.begin(), purchases.end(), [time](double at) { return at <= time; }));
}

} // namespace Idle::Sim
