#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace VeskoLibrary::Ads {

// A settings file of the house network that cannot be used; what() names the file and the fault.
class HouseAdsSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How the house network behaves: how long a load takes, how often it fills, how long a video
// runs. Read from the text resource "Settings/ads.json"; a missing file gives the defaults.
struct HouseAdsSettings {
    static constexpr const char* RelativePath = "Settings/ads.json";

    bool testMode = false;    // the ads front starts its networks in test mode (loads fill at once)
    double loadSeconds = 2;   // game time from a load request to its answer
    double fillRate = 0.9;    // share of loads that bring a video, 0 to 1
    double videoSeconds = 15; // length of one video

    // Reads the settings and applies the fill-rate override; throws HouseAdsSettingsError for a
    // file that is not valid JSON or holds a value out of range.
    [[nodiscard]] static HouseAdsSettings Load();
    // Parses the text of a settings file; `source` names it in errors.
    [[nodiscard]] static HouseAdsSettings Parse(const std::string& text, const std::string& source);

    // Replaces the fill rate of every later Load for this process (--ads-fill-rate); nullopt
    // returns to the file's. Throws std::invalid_argument outside 0 to 1.
    static void OverrideFillRate(std::optional<double> fillRate);
};

} // namespace VeskoLibrary::Ads
