#include "sim/BalanceLog.h"

#include <algorithm>

namespace Idle::Sim {

std::pair<double, double> BalanceLog::LongestGapStart(double from, double to) const {
    double last = from;
    std::pair<double, double> longest{from, 0};
    for (const double time : purchases) {
        if (time > to) break;
        if (time < from) continue;
        if (time - last > longest.second) longest = {last, time - last};
        last = time;
    }
    if (to - last > longest.second) longest = {last, to - last};
    return longest;
}

int BalanceLog::PurchasesBy(double time) const {
    return static_cast<int>(std::count_if(purchases.begin(), purchases.end(), [time](double at) { return at <= time; }));
}

} // namespace Idle::Sim
