#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

// A command line that cannot be understood; what() says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the game tells the engine about itself: the names in its help text, its window and its
// data folder.
struct AppIdentity {
    std::string program;    // the executable's name, as the help text shows it
    std::string title;      // the name players see, in the window title
    std::string version;    // printed by --version and shown beside the title
    std::string dataFolder; // the name of the player's data folder below $XDG_DATA_HOME
};

// The game executable's options.
struct RunOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<std::uint64_t> frames;          // --frames N
    std::optional<double> seconds;                // --seconds S
    std::optional<std::filesystem::path> dataDir; // --data-dir DIR
    std::optional<std::filesystem::path> contentDir;
    int width = 540; // --size WxH
    int height = 960;
    std::optional<std::uint64_t> seed; // --seed N, for the game's random source
    double step = 1.0 / 60;            // --step SECONDS, the virtual frame duration
    static constexpr double MinStep = 1e-6;
    static constexpr double MaxStep = 3600;
    std::optional<std::filesystem::path> inputScript;
    std::optional<std::filesystem::path> screenshot; // --screenshot FILE, a PNG of the last frame

    // Parses the arguments after the program name; throws UsageError on anything unknown,
    // missing or out of range.
    static RunOptions Parse(const std::vector<std::string>& arguments);
    // The help text of these options for the game's executable.
    static std::string Usage(const AppIdentity& app);
};

} // namespace Engine
