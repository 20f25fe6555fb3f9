#include "sim/BalanceLog.h"

#include <algorithm>

namespace Idle::Sim {

double BalanceLog::LongestGap(double from, double to) const {
    double last = from;
    double longest = 0;
    for (const double time : purchases) {
        if (time > to) break;
        if (time < from) continue;
        longest = std::max(longest, time - last);
        last = time;
    }
    return std::max(longest, to - last);
}

int BalanceLog::PurchasesBy(double time) const {
    return static_cast<int>(std::count_if(purchases.begin(), purchases.end(), [time](double at) { return at <= time; }));
}

} // namespace Idle::Sim
