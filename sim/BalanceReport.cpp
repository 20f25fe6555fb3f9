#include "sim/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Idle::Sim {

namespace {

std::string Clock(double seconds) {
    if (seconds < 0) return "-";
    const int total = static_cast<int>(std::lround(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", total / 3600, total / 60 % 60, total % 60);
    return text;
}

std::string Power(double log10) {
    if (!std::isfinite(log10)) return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%.2fe%d", std::pow(10.0, log10 - std::floor(log10)),
                  static_cast<int>(std::floor(log10)));
    return text;
}

const char* Verdict(bool met) {
    return met ? "met" : "MISSED";
}

const BalanceLog::Sample* SampleAt(const BalanceLog& log, double time) {
    const BalanceLog::Sample* found = nullptr;
    for (const auto& sample : log.samples) {
        if (sample.time > time) break;
        found = &sample;
    }
    return found;
}

void WriteProgress(std::ostream& out, const BalanceLog& log, double hours) {
    out << "| time | highest level | coins | turret DPS | turrets | purchases "
           "|\n|---|---:|---:|---:|---:|---:|\n";
    std::vector<double> marks{600, 1200, 1800, 2400, 3600, 5400};
    for (double h = 2; h <= hours + 1e-9; ++h) marks.push_back(h * 3600);
    for (const double time : marks) {
        if (time > hours * 3600 + 1e-9) continue;
        const BalanceLog::Sample* sample = SampleAt(log, time);
        if (!sample) continue;
        const auto turrets = std::count_if(log.turretUnlocks.begin(), log.turretUnlocks.end(),
                                           [time](const auto& unlock) { return unlock.second <= time; });
        const auto purchases = std::count_if(log.purchases.begin(), log.purchases.end(),
                                             [time](double at) { return at <= time; });
        out << "| " << Clock(time) << " | " << sample->level << " | " << Power(sample->coinsLog10) << " | "
            << Power(sample->dpsLog10) << " | " << turrets << " | " << purchases << " |\n";
    }
}

} // namespace

bool WriteTable(std::ostream& out, const BalanceLog& log, double hours, const BalanceTargets& targets) {
    out << "## Progress over " << hours << " hours\n\n";
    WriteProgress(out, log, hours);

    out << "\n## Turret unlocks (first purchase)\n\n| turret | at |\n|---|---:|\n";
    for (const auto& [turret, time] : log.turretUnlocks)
        out << "| Turret" << turret << " | " << Clock(time) << " |\n";

    out << "\n## Bosses\n\n| level | met at | beaten at | stood for | retreats to farm "
           "|\n|---:|---:|---:|---:|---:|\n";
    bool walls = !log.bosses.empty();
    for (const auto& [level, boss] : log.bosses) {
        const double stood = boss.beaten >= 0 ? boss.beaten - boss.reached : -1;
        out << "| " << level << " | " << Clock(boss.reached) << " | " << Clock(boss.beaten) << " | "
            << Clock(stood) << " | " << boss.retreats << " |\n";
        if (boss.beaten >= 0 && (stood < targets.wallAtLeast || boss.retreats == 0)) walls = false;
    }

    const auto first = log.bosses.find(100);
    const double firstBoss = first == log.bosses.end() ? -1 : first->second.reached;
    const double allTurrets = log.turretUnlocks.size() == 25 ? log.turretUnlocks.rbegin()->second : -1;
    const double gap = log.LongestGap(0, std::min(targets.gapWindow, hours * 3600));
    const bool bossMet = firstBoss >= targets.firstBossFrom && firstBoss <= targets.firstBossTo;
    const bool turretsMet = allTurrets >= 0 && allTurrets <= targets.allTurretsBy;
    const bool gapMet = gap <= targets.longestGap;

    out << "\n## Targets\n\n| target | result | verdict |\n|---|---:|---|\n";
    out << "| first boss (level 100) met after 20 to 40 minutes | " << Clock(firstBoss) << " | "
        << Verdict(bossMet) << " |\n";
    out << "| every turret unlocked within about 10 hours | " << Clock(allTurrets) << " | "
        << Verdict(turretsMet) << " |\n";
    out << "| longest stretch without a purchase in the first 2 hours, at most 15 minutes | " << Clock(gap)
        << " | " << Verdict(gapMet) << " |\n";
    out << "| every beaten boss stood at least " << Clock(targets.wallAtLeast)
        << " and fell only after the player went back to farm | " << log.bosses.size() << " bosses | "
        << Verdict(walls) << " |\n";
    out << "\nPurchases: " << log.turretUpgrades << " turret upgrades, " << log.modulesFitted << " modules, "
        << log.catalystLevels << " catalyst levels.\n";
    return bossMet && turretsMet && gapMet && walls;
}

void WritePlot(const std::filesystem::path& file, const BalanceLog& log, double hours) {
    constexpr double W = 1200, H = 640, left = 80, right = 80, top = 50, bottom = 60;
    const double plotW = W - left - right, plotH = H - top - bottom;
    int maxLevel = 1;
    double maxCoins = 1;
    for (const auto& s : log.samples) {
        maxLevel = std::max(maxLevel, s.level);
        if (std::isfinite(s.coinsLog10)) maxCoins = std::max(maxCoins, s.coinsLog10);
    }
    const double levelTop = std::ceil(maxLevel / 100.0) * 100;
    const double coinTop = std::ceil(maxCoins / 5) * 5;
    auto x = [&](double t) { return left + plotW * t / (hours * 3600); };
    auto yLevel = [&](double l) { return top + plotH * (1 - l / levelTop); };
    auto yCoins = [&](double c) { return top + plotH * (1 - std::max(0.0, c) / coinTop); };

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << W << "\" height=\"" << H
        << "\" font-family=\"sans-serif\" font-size=\"13\">\n<rect width=\"100%\" height=\"100%\" "
           "fill=\"#ffffff\"/>\n";
    svg << "<text x=\"" << W / 2
        << "\" y=\"28\" text-anchor=\"middle\" font-size=\"18\">Idle Asteroids balance: " << hours
        << " hours of simulated play</text>\n";
    for (int h = 0; h <= static_cast<int>(hours); ++h) {
        svg << "<line x1=\"" << x(h * 3600) << "\" y1=\"" << top << "\" x2=\"" << x(h * 3600) << "\" y2=\""
            << top + plotH << "\" stroke=\"#e4e4e4\"/>\n<text x=\"" << x(h * 3600) << "\" y=\""
            << top + plotH + 20 << "\" text-anchor=\"middle\">" << h << " h</text>\n";
    }
    for (int i = 0; i <= 5; ++i) {
        const double l = levelTop * i / 5, c = coinTop * i / 5;
        svg << "<text x=\"" << left - 8 << "\" y=\"" << yLevel(l) + 4
            << "\" text-anchor=\"end\" fill=\"#1f5fbf\">" << l << "</text>\n<text x=\"" << W - right + 8
            << "\" y=\"" << yCoins(c) + 4 << "\" fill=\"#c98a00\">1e" << c << "</text>\n";
    }
    for (const auto& [turret, time] : log.turretUnlocks) {
        svg << "<line x1=\"" << x(time) << "\" y1=\"" << top << "\" x2=\"" << x(time) << "\" y2=\""
            << top + plotH
            << "\" stroke=\"#2a9d55\" stroke-dasharray=\"3 4\" stroke-opacity=\"0.6\"/>\n<text x=\""
            << x(time) + 2 << "\" y=\"" << top + 12 + 13 * ((turret - 1) % 4)
            << "\" fill=\"#2a9d55\" font-size=\"11\">T" << turret << "</text>\n";
    }
    std::string level, coins;
    for (const auto& s : log.samples) {
        level += std::to_string(x(s.time)) + "," + std::to_string(yLevel(s.level)) + " ";
        coins += std::to_string(x(s.time)) + "," +
                 std::to_string(yCoins(std::isfinite(s.coinsLog10) ? s.coinsLog10 : 0)) + " ";
    }
    svg << "<polyline points=\"" << coins << "\" fill=\"none\" stroke=\"#e0a000\" stroke-width=\"1.5\"/>\n";
    svg << "<polyline points=\"" << level << "\" fill=\"none\" stroke=\"#1f5fbf\" stroke-width=\"2.5\"/>\n";
    svg << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << plotW << "\" height=\"" << plotH
        << "\" fill=\"none\" stroke=\"#555\"/>\n";
    svg << "<text x=\"" << left + 10 << "\" y=\"" << H - 14
        << "\" fill=\"#1f5fbf\">highest level (left)</text>\n"
        << "<text x=\"" << left + 190 << "\" y=\"" << H - 14
        << "\" fill=\"#c98a00\">coins, power of ten (right)</text>\n"
        << "<text x=\"" << left + 420 << "\" y=\"" << H - 14
        << "\" fill=\"#2a9d55\">Tn: turret n unlocked</text>\n";
    svg << "</svg>\n";
    std::ofstream out(file);
    out << svg.str();
    if (!out) throw std::runtime_error("cannot write the plot " + file.string());
}

} // namespace Idle::Sim
