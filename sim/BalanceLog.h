#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Idle::Sim {

// What a simulated session went through, for the table and the plot.
struct BalanceLog {
    struct Sample {
        double time = 0;
        int level = 0;         // the highest level reached
        double coinsLog10 = 0; // the coin balance, as a power of ten
        double dpsLog10 = 0;   // the turrets' boosted damage per second, as a power of ten
        int bestLevel = 0;     // the highest level of all runs
    };
    struct Relaunch {
        double time = 0;
        int level = 0;                // the run's highest level
        double coresGainedLog10 = 0;  // as powers of ten, as cores grow past any whole number
        double coresLog10 = 0;        // owned afterwards
        bool stuck = false;           // relaunched because the level stood still for an hour
    };
    struct Boss {
        int level = 0;
        double reached = -1; // when the player first stood before it
        double beaten = -1;  // when it fell
        int retreats = 0;    // how often the player stepped back to farm
    };

    std::vector<Sample> samples;
    std::vector<double> purchases;       // game time of every purchase
    std::map<int, double> turretUnlocks; // turret number -> time of its first purchase
    std::map<int, Boss> bosses;          // boss level -> what happened there (the first run to meet it)
    std::vector<Relaunch> relaunches;
    std::vector<double> goals; // purchases adding at least 1 % damage, bosses beaten, relaunches
    int turretUpgrades = 0;
    int modulesFitted = 0;
    int catalystLevels = 0;
    int videosWatched = 0;   // rewarded videos watched to their end
    int gemsSpent = 0;
    int gemOffersBought = 0;

    void Purchase(double time) { purchases.push_back(time); }
    void Goal(double time) { goals.push_back(time); }
    // The longest stretch without a goal between from and to.
    [[nodiscard]] double LongestGoalGap(double from, double to) const;
    // The longest stretch without a purchase between from and to (seconds of game time).
    [[nodiscard]] double LongestGap(double from, double to) const { return LongestGapStart(from, to).second; }
    // Where that stretch begins, and its length.
    [[nodiscard]] std::pair<double, double> LongestGapStart(double from, double to) const;
    // How many purchases were made by time.
    [[nodiscard]] int PurchasesBy(double time) const;
    // The time of the first purchase, -1 when there was none.
    [[nodiscard]] double FirstPurchase() const { return purchases.empty() ? -1 : purchases.front(); }
};

} // namespace Idle::Sim
