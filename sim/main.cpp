// idle-balance: plays the game headless from a new save with a simple policy and prints how the
// balance holds up (a Markdown table and the verdict on each target), with a plot as SVG.

#include "sim/BalancePolicy.h"
#include "sim/BalanceReport.h"
#include "sim/SimGame.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

constexpr const char* Usage =
    "usage: idle-balance [--hours H] [--taps-per-second N] [--step SECONDS] [--seed N] [--plot FILE]\n"
    "  --hours H            hours of play to simulate (default 10)\n"
    "  --taps-per-second N  the player's steady tapping rate (default 5)\n"
    "  --step SECONDS       length of one simulated frame (default 0.05)\n"
    "  --seed N             seed of the game's random source (default 1)\n"
    "  --plot FILE          where the SVG plot goes (default balance.svg)\n"
    "Exit codes: 0 every target met, 1 a target missed, 2 a bad command line.\n";

struct Options {
    double hours = 10;
    double step = 0.05;
    std::uint64_t seed = 1;
    std::string plot = "balance.svg";
    Idle::Sim::PolicySettings policy;
};

double Positive(const std::string& flag, const char* text) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || !(value > 0))
        throw std::invalid_argument(flag + " needs a number above 0");
    return value;
}

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "-h" || flag == "--help") {
            std::cout << Usage;
            std::exit(0);
        }
        if (i + 1 >= argc) throw std::invalid_argument("unknown flag or missing value: " + flag);
        const char* value = argv[++i];
        if (flag == "--hours")
            options.hours = Positive(flag, value);
        else if (flag == "--taps-per-second")
            options.policy.tapsPerSecond = Positive(flag, value);
        else if (flag == "--step")
            options.step = Positive(flag, value);
        else if (flag == "--seed")
            options.seed = static_cast<std::uint64_t>(Positive(flag, value));
        else if (flag == "--plot")
            options.plot = value;
        else
            throw std::invalid_argument("unknown flag: " + flag);
    }
    if (options.step > 0.25)
        throw std::invalid_argument("--step must be at most 0.25 s, a tap needs two frames");
    return options;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = Parse(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::cerr << "idle-balance: " << error.what() << "\n" << Usage;
        return 2;
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        Idle::Sim::BalanceLog log;
        {
            Idle::Sim::SimGame game(options.step, options.seed);
            Idle::Sim::BalancePolicy policy(game, log, options.policy);
            while (game.Time() < options.hours * 3600) policy.PlayRound();
        }
        const bool met = Idle::Sim::WriteTable(std::cout, log, options.hours, {});
        Idle::Sim::WritePlot(options.plot, log, options.hours);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << "\nPlot: " << options.plot << "\nSimulated " << options.hours << " h in " << wall
                  << " s of wall time.\n";
        return met ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "idle-balance: " << error.what() << "\n";
        return 1;
    }
}
