// idle-balance: plays the game headless from a new save as five kinds of player and prints how the
// balance holds up for each (Markdown tables and the verdict on each target), with a plot as SVG.

#include "sim/BalancePolicy.h"
#include "sim/BalanceReport.h"
#include "sim/DataFolder.h"
#include "sim/OfflineCheck.h"
#include "sim/SimGame.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

namespace {

using Idle::Sim::PlayerProfile;

constexpr const char* Usage =
    "usage: idle-balance [--player NAME] [--hours H] [--taps-per-second N] [--step SECONDS] [--seed N]\n"
    "                    [--plot FILE] [--data-dir DIR]\n"
    "       idle-balance --offline-check [--step SECONDS] [--seed N]\n"
    "  --player NAME        idle, casual, active, booster, relauncher or all (default all, one after another)\n"
    "  --hours H            hours of play to simulate for each player (default 12)\n"
    "  --taps-per-second N  replaces the player's tapping rate (0: never taps)\n"
    "  --step SECONDS       length of one simulated frame (default 0.05)\n"
    "  --seed N             seed of the game's random source (default 1)\n"
    "  --plot FILE          where the SVG plot goes (default balance.svg)\n"
    "  --data-dir DIR       keep each player's save in DIR/<player> (default: a temporary folder, removed)\n"
    "  --offline-check      check what time away pays against the game left open and against each\n"
    "                       player's online play, instead of the balance run\n"
    "Exit codes: 0 every target met, 1 a target missed, 2 a bad command line, 130 stopped by a signal.\n";

// The defaults are repeated in the usage text, so change both together. tapsPerSecond is optional
// because 0 is a real choice, never tapping, and must differ from a flag that was not given.
struct Options {
    double hours = 12;
    double step = 0.05;
    std::uint64_t seed = 1;
    std::string plot = "balance.svg";
    std::string player = "all";
    std::optional<double> tapsPerSecond;
    std::optional<std::string> dataDir;
    bool offlineCheck = false;
};

// Accepts the text only if strtod consumes all of it: "12h" stops at the h, an empty text consumes
// nothing, and "inf" or "nan" parse but are not finite. The exception ends in main as exit code 2.
double Number(const std::string& flag, const char* text, bool zeroAllowed) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    const bool valid = end != text && *end == '\0' && std::isfinite(value) && (value > 0 || (zeroAllowed && value == 0));
    if (!valid) throw std::invalid_argument(flag + " needs a number " + (zeroAllowed ? "from 0" : "above 0"));
    return value;
}

std::uint64_t Seed(const char* text) {
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    // strtoull accepts a minus sign and wraps the value around, so "-1" would become the largest
    // seed without the check of the first character.
    if (end == text || *end != '\0' || text[0] == '-') throw std::invalid_argument("--seed needs a whole number from 0");
    return value;
}

// Tests rules that span several options, so it runs after the whole command line is read and the
// order of the flags does not matter.
void Check(const Options& options) {
    if (options.step > 0.25) throw std::invalid_argument("--step must be at most 0.25 s, a tap needs two frames");
    if (options.player != "all" && !Idle::Sim::FindPlayerProfile(options.player))
        throw std::invalid_argument("--player must be idle, casual, active, booster, relauncher or all, not " +
                                    options.player);
    const double fastest = Idle::Sim::SimGame::MaxTapsPerSecond(options.step);
    double asked = options.tapsPerSecond.value_or(0);
    // Without an explicit rate the fastest profile in the table sets the demand, whichever player
    // was chosen. That is 5 taps per second, so the step may then be at most 1 / (2 * 5) = 0.1 s.
    if (!options.tapsPerSecond)
        for (const PlayerProfile& profile : Idle::Sim::PlayerProfiles()) asked = std::max(asked, profile.tapsPerSecond);
    // The margin lets a rate exactly at the limit through despite rounding, such as 5 taps per
    // second with a step of 0.1.
    if (asked > fastest + 1e-9)
        throw std::invalid_argument("a tap takes two frames: " + std::to_string(asked) +
                                    " taps a second need --step " + std::to_string(1 / (2 * asked)) + " or less");
}

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "-h" || flag == "--help") {
            std::cout << Usage;
            std::exit(0);
        }
        // Takes no value, so it has to be handled before the check below, which demands one for
        // each remaining flag.
        if (flag == "--offline-check") {
            options.offlineCheck = true;
            continue;
        }
        // A last argument on its own may be a known flag without its value or an unknown one; the
        // two are not told apart here, hence the wording.
        if (i + 1 >= argc) throw std::invalid_argument("unknown flag or missing value: " + flag);
        // Steps past the value as well, so the loop continues at the next flag.
        const char* value = argv[++i];
        if (flag == "--hours")
            options.hours = Number(flag, value, false);
        else if (flag == "--taps-per-second")
            options.tapsPerSecond = Number(flag, value, true);
        else if (flag == "--step")
            options.step = Number(flag, value, false);
        else if (flag == "--seed")
            options.seed = Seed(value);
        else if (flag == "--plot")
            options.plot = value;
        else if (flag == "--player")
            options.player = value;
        else if (flag == "--data-dir")
            options.dataDir = value;
        else
            throw std::invalid_argument("unknown flag: " + flag);
    }
    Check(options);
    return options;
}

// Returns copies, so replacing the tapping rate changes only this run and not the shared profile
// table. The order stays that of the table, and Check has already made sure that a single name
// matches.
std::vector<PlayerProfile> Chosen(const Options& options) {
    std::vector<PlayerProfile> chosen;
    for (const PlayerProfile& profile : Idle::Sim::PlayerProfiles())
        if (options.player == "all" || options.player == profile.name) chosen.push_back(profile);
    if (options.tapsPerSecond)
        for (PlayerProfile& profile : chosen) profile.tapsPerSecond = *options.tapsPerSecond;
    return chosen;
}

// Plays one profile from start to end and returns its log. A stop request is noticed between two
// rounds and ends the run early, so the caller must ask StopRequested before it treats the run as
// complete.
Idle::Sim::ProfileRun Simulate(const Options& options, const PlayerProfile& profile) {
    // Declared before the game and therefore destroyed after it, so the save folder outlasts the
    // game's shutdown.
    const auto folder = options.dataDir ? std::make_unique<Idle::Sim::DataFolder>(*options.dataDir, profile.name)
                                        : std::make_unique<Idle::Sim::DataFolder>();
    Idle::Sim::ProfileRun run{profile, {}};
    Idle::Sim::SimGame game(options.step, options.seed, folder->Path());
    Idle::Sim::PolicySettings settings;
    settings.profile = profile;
    Idle::Sim::BalancePolicy policy(game, run.log, settings);
    while (game.Time() < options.hours * 3600 && !Idle::Sim::StopRequested()) policy.PlayRound();
    return run;
}

} // namespace

// The two try blocks separate the exit codes: a bad command line gives 2 with the usage text,
// while an exception during the simulation gives 1, the same as a missed target.
int main(int argc, char** argv) {
    Options options;
    try {
        options = Parse(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::cerr << "idle-balance: " << error.what() << "\n" << Usage;
        return 2;
    }
    Idle::Sim::CatchStopSignals();
    try {
        const auto start = std::chrono::steady_clock::now();
        // This mode passes on only the step and the seed; the player, hours, tapping rate, plot
        // and data folder have no effect on it.
        if (options.offlineCheck) {
            const bool met =
                Idle::Sim::WriteOfflineReport(std::cout, Idle::Sim::RunOfflineCheck(options.step, options.seed));
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::cout << "\nChecked in " << wall << " s of wall time.\n";
            return met ? 0 : 1;
        }
        std::vector<Idle::Sim::ProfileRun> runs;
        for (const PlayerProfile& profile : Chosen(options)) {
            runs.push_back(Simulate(options, profile));
            // Asked after each profile, so a run that was cut short never reaches the report or
            // the plot. 130 follows the shell convention of 128 plus the signal number, 2 for an
            // interrupt.
            if (Idle::Sim::StopRequested()) {
                std::cerr << "idle-balance: stopped\n";
                return 130;
            }
        }
        // The report alone decides between exit codes 0 and 1; the plot has no part in the
        // verdict.
        const bool met = Idle::Sim::WriteReport(std::cout, runs, options.hours, {});
        Idle::Sim::WritePlot(options.plot, runs, options.hours);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << "\nPlot: " << options.plot << "\nSimulated " << runs.size() << " x " << options.hours
                  << " h in " << wall << " s of wall time.\n";
        return met ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "idle-balance: " << error.what() << "\n";
        return 1;
    }
}
