/*
 * Measures one run's log against the targets and turns each into a Verdict: its wording, the
 * measured value and whether it was met. Judge chooses the checks by the profile's name, with
 * "active" getting the fullest set, and adds the two from Relaunching for a profile that
 * relaunches. The verdicts keep the order in which they are added. Events that did not happen
 * carry a negative time, and each check has to settle for itself whether that is a miss.
 */
#include "sim/BalanceReport.h"

#include <string>

namespace Idle::Sim {

namespace {

Verdict FirstPurchase(const BalanceLog& log, double limit) {
    const double first = log.FirstPurchase();
    // The lower bound is needed because a negative time, meaning no purchase, would pass the limit
    // by itself.
    return {"first purchase within " + Clock(limit), Clock(first), first >= 0 && first <= limit};
}

// An upper limit of 0 or less means there is none. The target is then just "not before", so a run
// that never owns every turret meets it, while with a limit the same run misses. From 4 hours on
// without a limit, 5 hours is met and 3 hours missed.
Verdict AllTurrets(const BalanceLog& log, double from, double to) {
    const double all = log.turretUnlocks.size() == 25 ? log.turretUnlocks.rbegin()->second : -1;
    const std::string span = to > 0 ? Clock(from) + " to " + Clock(to) : "not before " + Clock(from);
    return {"every turret bought " + span, Clock(all),
            all >= 0 ? all >= from && (to <= 0 || all <= to) : to <= 0};
}

// Each boss from `from` to `to` falls later after it is met than the one before, none after `longest`.
Verdict Walls(const BalanceLog& log, const BalanceTargets& targets) {
    // Below any real duration, so the first boss has nothing to beat.
    double before = -1;
    std::string fault;
    // Stops at the first fault, so the result names the lowest boss that breaks the rule.
    for (int level = targets.wallsFrom; level <= targets.wallsTo && fault.empty(); level += 100) {
        const auto found = log.bosses.find(level);
        const bool beaten = found != log.bosses.end() && found->second.beaten >= 0;
        const double took = beaten ? found->second.beaten - found->second.reached : -1;
        // An unbeaten boss is sorted out first, since its -1 would otherwise read as a fall in
        // time. The rise must be strict: 600 seconds after 600 seconds is a fault.
        if (!beaten)
            fault = "boss " + std::to_string(level) + " not beaten";
        else if (took <= before)
            fault = "boss " + std::to_string(level) + " took " + Clock(took) + ", the one before " + Clock(before);
        else if (took > targets.longestBoss)
            fault = "boss " + std::to_string(level) + " took " + Clock(took);
        before = took;
    }
    return {"bosses " + std::to_string(targets.wallsFrom) + " to " + std::to_string(targets.wallsTo) +
                " each take longer to beat than the one before, none over " + Clock(targets.longestBoss),
            fault.empty() ? "rising, last " + Clock(before) : fault, fault.empty()};
}

// A goal every hour, and the highest level still rising in the last hour.
void Relaunching(const BalanceLog& log, double hours, const BalanceTargets& targets, std::vector<Verdict>& verdicts) {
    const double end = hours * 3600;
    const double gap = log.LongestGoalGap(0, end);
    verdicts.push_back({"a new goal (a purchase adding 1 % damage, a boss, a relaunch) at least every " +
                            Clock(targets.longestGoalGap),
                        "longest wait " + Clock(gap) + ", " + std::to_string(log.relaunches.size()) + " relaunches",
                        gap <= targets.longestGoalGap});
    // The highest level of all runs: a run's own starts again at each relaunch, which comes every
    // few minutes once the cores carry the player past the wall.
    int before = 0, last = 0, runBefore = 0, runLast = 0;
    // The "before" pair stops at the last sample ahead of the final window, the "last" pair runs
    // on to the end. With 30 hours and a window of one, the first is taken at 29 hours or just
    // earlier. If no sample is that early it stays 0.
    for (const auto& sample : log.samples) {
        if (sample.time <= end - targets.risingWindow) {
            before = sample.bestLevel;
            runBefore = sample.level;
        }
        last = sample.bestLevel;
        runLast = sample.level;
    }
    // Standing still is a miss, as the level must be strictly higher. In a run shorter than the
    // limit the verdict is listed but not judged.
    verdicts.push_back({"the highest level of all runs still rising in the last " + Clock(targets.risingWindow) +
                            " of " + Clock(targets.risingRunFrom) + " or more",
                        std::to_string(before) + " to " + std::to_string(last) + " (this run's " +
                            std::to_string(runBefore) + " to " + std::to_string(runLast) + ")",
                        last > before, end >= targets.risingRunFrom});
}

} // namespace

std::vector<Verdict> Judge(const ProfileRun& run, double hours, const BalanceTargets& targets) {
    const BalanceLog& log = run.log;
    const std::string& name = run.profile.name;
    std::vector<Verdict> verdicts;
    if (name == "active") verdicts.push_back(FirstPurchase(log, targets.firstPurchaseActive));
    if (name == "casual") verdicts.push_back(FirstPurchase(log, targets.firstPurchaseCasual));
    if (name == "active") {
        const int bought = log.PurchasesBy(600);
        verdicts.push_back({"at least " + std::to_string(targets.purchasesInTenMinutes) +
                                " purchases in the first 10 minutes",
                            std::to_string(bought), bought >= targets.purchasesInTenMinutes});
    }
    // The curve is designed for the player who knows the game: the others' gaps are in the results.
    const auto [gapStart, gap] = log.LongestGapStart(0, std::min(targets.gapWindow, hours * 3600));
    if (name == "active")
        verdicts.push_back({"no stretch over " + Clock(targets.longestGap) + " without a purchase in the first hour",
                            Clock(gap) + " from " + Clock(gapStart), gap <= targets.longestGap});
    if (name == "active") {
        const auto first = log.bosses.find(100);
        // A boss never met gets -1, which fails the lower bound and so counts as a miss.
        const double met = first == log.bosses.end() ? -1 : first->second.reached;
        verdicts.push_back({"first boss met " + Clock(targets.firstBossFrom) + " to " + Clock(targets.firstBossTo),
                            Clock(met), met >= targets.firstBossFrom && met <= targets.firstBossTo});
        verdicts.push_back(AllTurrets(log, targets.allTurretsFrom, targets.allTurretsTo));
        verdicts.push_back(Walls(log, targets));
    }
    // The 0 switches the upper limit off, so a booster run too short for all the turrets still
    // passes.
    if (name == "booster") verdicts.push_back(AllTurrets(log, targets.allTurretsBoosterFrom, 0));
    if (run.profile.relaunches) Relaunching(log, hours, targets, verdicts);
    return verdicts;
}

} // namespace Idle::Sim
