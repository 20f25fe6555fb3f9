/*
 * Reads the house network's settings from JSON, keeping the default of each absent member and
 * rejecting a wrong type or an out-of-range value instead of clamping it. Load passes the resource
 * text to Parse and lays the process-wide fill-rate override on top, so Parse alone gives the
 * file's own values.
 */
#include "services/HouseAdsSettings.h"

#include "engine/Resources.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace VeskoLibrary::Ads {
namespace {

std::optional<double> fillRateOverride;

std::string Plain(double value) {
    char text[32];
    // %g drops trailing zeros, so a limit reads "600" in the message, not "600.000000".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

bool IsFraction(double value) {
    return std::isfinite(value) && value >= 0 && value <= 1;
}

double ReadNumber(const nlohmann::json& document, const char* key, double fallback, double min, double max,
                  const std::string& source) {
    if (!document.contains(key)) return fallback;
    const nlohmann::json& value = document[key];
    // Both limits are allowed. Negating the whole range test also turns away a NaN, for which
    // every comparison is false.
    if (!value.is_number() || !(value.get<double>() >= min && value.get<double>() <= max))
        throw HouseAdsSettingsError(source + ": \"" + key + "\" must be a number from " + Plain(min) +
                                    " to " + Plain(max));
    return value.get<double>();
}

} // namespace

HouseAdsSettings HouseAdsSettings::Parse(const std::string& text, const std::string& source) {
    // The last argument turns parser exceptions off; bad text comes back as a discarded value
    // instead.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw HouseAdsSettingsError(source + ": not a JSON object");
    HouseAdsSettings settings;
    if (document.contains("TestMode")) {
        if (!document["TestMode"].is_boolean())
            throw HouseAdsSettingsError(source + ": \"TestMode\" must be true or false");
        settings.testMode = document["TestMode"].get<bool>();
    }
    settings.loadSeconds = ReadNumber(document, "LoadSeconds", settings.loadSeconds, 0, 600, source);
    settings.fillRate = ReadNumber(document, "FillRate", settings.fillRate, 0, 1, source);
    settings.videoSeconds = ReadNumber(document, "VideoSeconds", settings.videoSeconds, 1, 600, source);
    return settings;
}

HouseAdsSettings HouseAdsSettings::Load() {
    const std::optional<std::string> text = Engine::Resources::LoadText(RelativePath);
    HouseAdsSettings settings = text ? Parse(*text, RelativePath) : HouseAdsSettings{};
    // Applied last, so the override also wins over the default when there is no file.
    if (fillRateOverride) settings.fillRate = *fillRateOverride;
    return settings;
}

void HouseAdsSettings::OverrideFillRate(std::optional<double> fillRate) {
    // Checked before the assignment, so a rejected rate leaves the earlier override in place.
    if (fillRate && !IsFraction(*fillRate)) throw std::invalid_argument("the fill rate must be from 0 to 1");
    fillRateOverride = fillRate;
}

} // namespace VeskoLibrary::Ads
