/*
 * Turns finished simulation runs into two outputs: Markdown tables on a stream and an SVG chart in
 * a file. WriteReport has Judge work out the verdicts of each run, writes one section per run,
 * then a table that compares the runs, and returns whether the judged targets were met. WritePlot
 * reads the same logs on its own, so neither call depends on the other. Coins, damage and cores
 * arrive as base-10 logarithms, and a negative time stands for something that did not happen and
 * prints as a dash.
 */
#include "sim/BalanceReport.h"

#include "engine/AtomicFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Idle::Sim {

namespace {

// Splits the logarithm into exponent and mantissa: 5.3 gives the exponent 5 and 10^0.3, so
// "2.00e5". Staying with the logarithm lets values far beyond the range of a double be printed.
// Floor rounds down for negative input too, so -0.5 becomes "3.16e-1".
std::string Power(double log10) {
    // The logarithm of zero is minus infinity, which has no mantissa and cannot be cast to int, so
    // it prints as 0. NaN and plus infinity take the same way out.
    if (!std::isfinite(log10)) return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%.2fe%d", std::pow(10.0, log10 - std::floor(log10)),
                  static_cast<int>(std::floor(log10)));
    return text;
}

// A count given as a power of ten: whole below 100,000, as Power beyond.
std::string Count(double log10) {
    if (!std::isfinite(log10)) return "0";
    // Rounds instead of truncating, because pow may land just below the whole number the logarithm
    // came from. A logarithm of 2 gives "100", one of 5 already "1.00e5".
    return log10 < 5 ? std::to_string(std::llround(std::pow(10.0, log10))) : Power(log10);
}

// Finds the latest sample not after the given time, or null when there is none that early. The
// break relies on the samples being in time order. The pointer leads into the log, so it holds
// only while the samples stay unchanged.
const BalanceLog::Sample* SampleAt(const BalanceLog& log, double time) {
    const BalanceLog::Sample* found = nullptr;
    for (const auto& sample : log.samples) {
        if (sample.time > time) break;
        found = &sample;
    }
    return found;
}

// Looks at every unlock instead of stopping at the first later one, so the unlocks need not be in
// time order. One at exactly the given time counts.
int TurretsBy(const BalanceLog& log, double time) {
    return static_cast<int>(std::count_if(log.turretUnlocks.begin(), log.turretUnlocks.end(),
                                          [time](const auto& unlock) { return unlock.second <= time; }));
}

void WriteProgress(std::ostream& out, const BalanceLog& log, double hours) {
    out << "| time | highest level | coins | turret DPS | turrets | purchases |\n|---|---:|---:|---:|---:|---:|\n";
    std::vector<double> marks{600, 1200, 1800, 2400, 3600, 5400};
    // Adds the full hours from 2 on: a run of 3 hours gets 7200 and 10800. The tolerance keeps the
    // last mark when rounding left the hours a hair short.
    for (double h = 2; h <= hours + 1e-9; ++h) marks.push_back(h * 3600);
    for (const double time : marks) {
        // The early marks are fixed, so a short run has to drop those past its end: half an hour
        // keeps only 600, 1200 and 1800.
        if (time > hours * 3600 + 1e-9) continue;
        const BalanceLog::Sample* sample = SampleAt(log, time);
        if (!sample) continue;
        out << "| " << Clock(time) << " | " << sample->level << " | " << Power(sample->coinsLog10) << " | "
            << Power(sample->dpsLog10) << " | " << TurretsBy(log, time) << " | " << log.PurchasesBy(time)
            << " |\n";
    }
}

// Takes the verdicts ready-made, so that the table shows the very list from which WriteReport
// forms its overall result.
void WriteSession(std::ostream& out, const ProfileRun& run, double hours, const std::vector<Verdict>& verdicts) {
    const BalanceLog& log = run.log;
    out << "## Player `" << run.profile.name << "`: " << hours << " hours\n\n";
    WriteProgress(out, log, hours);
    out << "\nTurret unlocks (first purchase):";
    for (const auto& [turret, time] : log.turretUnlocks) out << " T" << turret << " " << Clock(time) << ";";
    out << "\n\n| boss | met at | beaten at | took | retreats to farm |\n|---:|---:|---:|---:|---:|\n";
    for (const auto& [level, boss] : log.bosses) {
        const double took = boss.beaten >= 0 ? boss.beaten - boss.reached : -1;
        out << "| " << level << " | " << Clock(boss.reached) << " | " << Clock(boss.beaten) << " | "
            << Clock(took) << " | " << boss.retreats << " |\n";
    }
    // This depends on the profile, not on the log: a player who may relaunch but never did gets
    // the header with no rows.
    if (run.profile.relaunches) {
        out << "\n| relaunch | at | run's highest level | cores gained | cores owned | because |\n"
               "|---:|---:|---:|---:|---:|---|\n";
        for (std::size_t i = 0; i < log.relaunches.size(); ++i) {
            const auto& r = log.relaunches[i];
            out << "| " << i + 1 << " | " << Clock(r.time) << " | " << r.level << " | " << Count(r.coresGainedLog10) << " | "
                << Count(r.coresLog10) << " | " << (r.stuck ? "stuck for an hour" : "cores at least doubled") << " |\n";
        }
    }
    out << "\nPurchases: " << log.turretUpgrades << " turret upgrades, " << log.modulesFitted << " modules, "
        << log.catalystLevels << " catalyst levels; " << log.videosWatched << " videos watched, "
        << log.gemsSpent << " gems spent on " << log.gemOffersBought << " offers.\n\n";
    out << "| target | result | verdict |\n|---|---:|---|\n";
    // The judged flag is tested before the result, since an unjudged verdict also carries a met
    // value that would otherwise show as a real outcome.
    for (const Verdict& verdict : verdicts)
        out << "| " << verdict.target << " | " << verdict.result << " | "
            << (!verdict.judged ? "not judged" : verdict.met ? "met" : "MISSED") << " |\n";
    out << "\n";
}

// Negative both for a boss never met and for one met but not beaten; the summary shows a dash for
// either.
double BossBeaten(const BalanceLog& log, int level) {
    const auto found = log.bosses.find(level);
    return found == log.bosses.end() ? -1 : found->second.beaten;
}

void WriteSummary(std::ostream& out, const std::vector<ProfileRun>& runs, double hours) {
    out << "## Results\n\n| player | first purchase | purchases in 10 min | longest gap in hour 1 | first boss met "
           "| boss 800 beaten | every turret | highest level at "
        << hours << " h | videos / gems | relaunches |\n|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const ProfileRun& run : runs) {
        const BalanceLog& log = run.log;
        const auto first = log.bosses.find(100);
        // Counts only once all 25 turrets are logged, and then takes the last entry's time; with
        // 24 it is -1 and the column shows a dash.
        const double all = log.turretUnlocks.size() == 25 ? log.turretUnlocks.rbegin()->second : -1;
        // The gap window is cut to the length of the run: half an hour is searched from 0 to 1800
        // seconds, so time that was not played cannot count as a gap.
        out << "| " << run.profile.name << " | " << Clock(log.FirstPurchase()) << " | " << log.PurchasesBy(600)
            << " | " << Clock(log.LongestGap(0, std::min(3600.0, hours * 3600))) << " | "
            << Clock(first == log.bosses.end() ? -1 : first->second.reached) << " | "
            << Clock(BossBeaten(log, 800)) << " | " << Clock(all) << " | "
            << (log.samples.empty() ? 0 : log.samples.back().level) << " | " << log.videosWatched << " / "
            << log.gemsSpent << " | " << log.relaunches.size() << " |\n";
    }
}

} // namespace

// Rounds to whole seconds before splitting, so that 3599.6 carries over to "1:00:00" and no field
// can read 60. Hours are not wrapped into days: 30 hours print as "30:00:00".
std::string Clock(double seconds) {
    if (seconds < 0) return "-";
    const int total = static_cast<int>(std::lround(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", total / 3600, total / 60 % 60, total % 60);
    return text;
}

bool WriteReport(std::ostream& out, const std::vector<ProfileRun>& runs, double hours, const BalanceTargets& targets) {
    bool met = true;
    for (const ProfileRun& run : runs) {
        const std::vector<Verdict> verdicts = Judge(run, hours, targets);
        WriteSession(out, run, hours, verdicts);
        // One miss keeps the result false for all later runs, while an unjudged verdict cannot
        // fail it. With no runs at all the result stays true.
        for (const Verdict& verdict : verdicts) met = met && (verdict.met || !verdict.judged);
    }
    WriteSummary(out, runs, hours);
    out << "\nVerdict: " << (met ? "every target met" : "a target MISSED") << ".\n";
    return met;
}

void WritePlot(const std::filesystem::path& file, const std::vector<ProfileRun>& runs, double hours) {
    constexpr double W = 1200, H = 640, left = 80, right = 40, top = 50, bottom = 60;
    constexpr const char* colours[] = {"#888888", "#2a9d55", "#1f5fbf", "#d2462d", "#9b59b6"};
    const double plotW = W - left - right, plotH = H - top - bottom;
    // Starting at 1 keeps the top of the axis at 100 or more, so the division by it below holds
    // even when no run has a sample.
    int maxLevel = 1;
    for (const ProfileRun& run : runs)
        for (const auto& s : run.log.samples) maxLevel = std::max(maxLevel, s.level);
    // Rounded up to a full hundred: a highest level of 237 gives an axis to 300, labelled in steps
    // of 60.
    const double levelTop = std::ceil(maxLevel / 100.0) * 100;
    // Maps the run onto the 1080 units of plot width, so 5 hours of 10 fall at x = 620. The hours
    // must be above zero.
    auto x = [&](double t) { return left + plotW * t / (hours * 3600); };
    // SVG counts y downwards, hence the 1 minus: level 0 lies at 580, the top level at 50.
    auto y = [&](double l) { return top + plotH * (1 - l / levelTop); };

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << W << "\" height=\"" << H
        << "\" font-family=\"sans-serif\" font-size=\"13\">\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
        << "<text x=\"" << W / 2 << "\" y=\"28\" text-anchor=\"middle\" font-size=\"18\">Idle Asteroids balance: "
        << "highest level over " << hours
        << " hours of simulated play (dots: a turret's first purchase; dashes: a relaunch)</text>\n";
    for (int h = 0; h <= static_cast<int>(hours); ++h)
        svg << "<line x1=\"" << x(h * 3600) << "\" y1=\"" << top << "\" x2=\"" << x(h * 3600) << "\" y2=\""
            << top + plotH << "\" stroke=\"#e4e4e4\"/>\n<text x=\"" << x(h * 3600) << "\" y=\"" << top + plotH + 20
            << "\" text-anchor=\"middle\">" << h << " h</text>\n";
    for (int i = 0; i <= 5; ++i)
        svg << "<text x=\"" << left - 8 << "\" y=\"" << y(levelTop * i / 5) + 4 << "\" text-anchor=\"end\">"
            << levelTop * i / 5 << "</text>\n";
    for (std::size_t r = 0; r < runs.size(); ++r) {
        // Colours go by position in the list and start again after five, so a sixth run shares the
        // first one's colour.
        const char* colour = colours[r % std::size(colours)];
        const BalanceLog& log = runs[r].log;
        std::string points;
        for (const auto& s : log.samples) points += std::to_string(x(s.time)) + "," + std::to_string(y(s.level)) + " ";
        svg << "<polyline points=\"" << points << "\" fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"2\"/>\n";
        for (const auto& [turret, time] : log.turretUnlocks) {
            // The dot sits at the level of the last sample up to the purchase, or on the axis when
            // the purchase came before the first sample.
            const BalanceLog::Sample* sample = SampleAt(log, time);
            svg << "<circle cx=\"" << x(time) << "\" cy=\"" << y(sample ? sample->level : 0) << "\" r=\"3\" fill=\""
                << colour << "\"/>\n";
        }
        for (const auto& relaunch : log.relaunches)
            svg << "<line x1=\"" << x(relaunch.time) << "\" y1=\"" << y(relaunch.level) - 8 << "\" x2=\""
                << x(relaunch.time) << "\" y2=\"" << y(0) << "\" stroke=\"" << colour
                << "\" stroke-dasharray=\"4 3\"/>\n";
        svg << "<text x=\"" << left + 10 + 150.0 * static_cast<double>(r) << "\" y=\"" << H - 14 << "\" fill=\""
            << colour << "\">" << runs[r].profile.name << "</text>\n";
    }
    svg << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << plotW << "\" height=\"" << plotH
        << "\" fill=\"none\" stroke=\"#555\"/>\n</svg>\n";
    // Replaced whole when a regular file; a FIFO or a device is written in place, never waited on.
    const std::string text = svg.str();
    // Catches the system error only to say which output failed; the caller gets a runtime_error
    // with the cause appended.
    try {
        Engine::WriteOutputFile(file, text);
    } catch (const std::system_error& failure) {
        throw std::runtime_error(std::string("cannot write the plot: ") + failure.what());
    }
}

} // namespace Idle::Sim
