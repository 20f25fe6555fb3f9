#pragma once

#include "state/JsonSavedData.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Idle::Game::Data {

// A document that cannot be written as JSON that reads back (a number that is not finite).
class UnwritableDocumentError : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

// The values a document may hold: what play can reach, with room to spare. Beyond them the
// arithmetic of the game would wrap or stall (a level of 2^31 costs seconds of repeated
// multiplication before the first frame), so the reader refuses them.
struct SaveDocumentLimits {
    // File times up to 9999-12-31 (DateCreated, DateSaved, EndTime, CreditedUntil); never negative.
    static constexpr std::int64_t MaxFileTime = 2'650'467'743'999'999'999;
    // Highest levels (passed and current): a level takes at least half a second of play. Levels
    // below 1 read as they are, as the level record raises them.
    static constexpr int MaxLevel = 1'000'000;
    // Turret and catalyst upgrade numbers.
    static constexpr int MaxUpgradeNumber = 1'000'000;
    // The module maximum and the modules on one turret (15 per grol drop at most).
    static constexpr int MaxModules = 100'000'000;
    // Orders of the balances, either sign: sums and products of two stay far inside 32 bits.
    static constexpr int MaxOrder = 100'000'000;
    // Cores written as a whole number (beyond, as a balance), relaunches and the counts of the
    // statistics: far beyond a lifetime of play, far inside the arithmetic that adds to them.
    static constexpr std::int64_t MaxCount = 1'000'000'000'000'000;
    static constexpr int MaxRelaunches = 100'000'000;
    // Seconds of play: about 30,000 years.
    static constexpr double MaxTimePlayed = 1e12;
};

// Whether a key of the document's root may be missing from a saved game: those added after the
// first version (relaunches, statistics, achievements). The others are required on import.
[[nodiscard]] bool IsOptionalKey(std::string_view rootKey);

// The first key, as a dotted path, that the document of a saved game has always held and that the
// text lacks (DateCreated, DateSaved, Level with both its keys, Coins, Grols, Gems, Armament); none
// when it holds them all or is no JSON object. Such a text still reads, its missing fields at zero,
// but it is a damaged save (a bit flip in a key's name), to be kept aside before it is replaced.
[[nodiscard]] std::optional<std::string> MissingRequiredKey(std::string_view text);

// The JSON text of the document: keys in record order, no whitespace, lists always present.
// Throws UnwritableDocumentError naming the key of a non-finite number.
std::string ToJsonText(const JsonSavedData& document);

// The record read from a JSON text, or none when the text is not a JSON object of it. Missing keys
// stay zero or empty and unknown keys are kept in UnknownKeys (those inside lists are dropped); a key of the wrong type (null included), a
// number outside SaveDocumentLimits (negative balances and counts included) or a non-finite
// number makes the text unreadable.
template <class T>
std::optional<T> FromJsonText(std::string_view text);

template <>
std::optional<JsonSavedData> FromJsonText<JsonSavedData>(std::string_view text);

} // namespace Idle::Game::Data
