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
    // The help text.
    static std::string Usage(const std::string& program);
};

} // namespace Engine
