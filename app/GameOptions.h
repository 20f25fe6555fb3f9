#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Idle::App {

// The game's own command-line flags, beside the engine's (Engine::RunOptions).
struct GameOptions {
    std::optional<std::filesystem::path> cloudDir;     // --cloud-dir DIR: the cloud saved games
    bool offline = false;                              // --offline: the cloud sign-in fails
    std::optional<std::filesystem::path> analyticsLog; // --analytics-log FILE: analytics as JSON lines
    std::optional<std::filesystem::path> report;       // --report FILE: what the run ended with
    std::optional<double> adsFillRate;                 // --ads-fill-rate R: the house ads' fill rate
    std::optional<double> autosave;                    // --autosave SECONDS: play between autosaves
    std::optional<std::filesystem::path> exportSave;   // --export-save FILE: write the save, exit
    std::optional<std::filesystem::path> importSave;   // --import-save FILE: replace the save, exit

    // The longest autosave interval (a day of play).
    static constexpr double MaxAutosave = 86'400;

    // Takes the game's flags (and their values) out of arguments and leaves the rest for the
    // engine; throws Engine::UsageError for a flag whose value is missing, empty or another flag,
    // a fill rate that is not a number from 0 to 1, an autosave interval out of range, and
    // --export-save with --import-save.
    static GameOptions Extract(std::vector<std::string>& arguments);
    // The help lines of these flags.
    static std::string Usage();
};

} // namespace Idle::App
