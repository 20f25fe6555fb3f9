/*
 * Converts the saved-game record to JSON text and back. Writing builds a tree of the known fields
 * in a fixed order, merges the kept unknown keys into it and dumps it. Reading parses without
 * exceptions, checks the type and range of the known values, and turns a refusal into an empty
 * result. Both directions share KnownTree: the reader builds it from the record it has just
 * filled, and object keys in the text that the tree lacks are kept as unknown. A new field
 * therefore needs both a read step and a place in KnownTree.
 */
#include "state/SaveDocument.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Idle::Game::Data {
namespace {

using Ordered = nlohmann::ordered_json;
using Json = nlohmann::json;

// Thrown inside the reader only; the public function turns it into "unreadable".
struct Unreadable {};

// --- writing ---

double Finite(double value, const char* key) {
    // The serializer would write null, which no reader takes back as a number.
    if (!std::isfinite(value))
        throw UnwritableDocumentError(std::string("the save document holds a non-finite number at ") + key);
    return value;
}

// The key is the dotted path that the error message names; it does not affect the output.
Ordered BigNumber(const JsonScientificNotation& value, const char* key) {
    Ordered out = Ordered::object();
    out["Mantissa"] = Finite(value.Mantissa, key);
    out["Order"] = value.Order;
    return out;
}

// Whole numbers as every version has read them; beyond the counts' limit, a big number.
Ordered Cores(const JsonScientificNotation& cores) {
    // Mantissa 1.5 with Order 3 becomes 1500, and 2.4 with Order 0 is rounded to 2. The bound is
    // tested before the cast, because converting a double beyond the 64-bit range to an integer is
    // undefined.
    const double count = std::round(Finite(cores.Mantissa, "Cores.Mantissa") * std::pow(10.0, cores.Order));
    if (cores.Order < 16 && count <= static_cast<double>(SaveDocumentLimits::MaxCount))
        return static_cast<std::int64_t>(count);
    return BigNumber(cores, "Cores.Mantissa");
}

Ordered Armaments(const JsonSavedArmaments& armament) {
    Ordered list = Ordered::array();
    for (const auto& item : armament.ListItemWeapon) {
        Ordered entry = Ordered::object();
        entry["ArmamentType"] = item.ArmamentType;
        entry["UpgradeNumber"] = item.UpgradeNumber;
        entry["CountModules"] = item.CountModules;
        list.push_back(std::move(entry));
    }
    Ordered out = Ordered::object();
    out["MaxModules"] = armament.MaxModules;
    out["ListItemWeapon"] = std::move(list);
    return out;
}

Ordered Catalysts(const JsonSavedCatalysts& catalysts) {
    Ordered list = Ordered::array();
    for (const auto& item : catalysts.ListItemCatalysts) {
        Ordered entry = Ordered::object();
        entry["CatalystType"] = item.CatalystType;
        entry["UpgradeNumber"] = item.UpgradeNumber;
        list.push_back(std::move(entry));
    }
    Ordered out = Ordered::object();
    out["ListItemCatalysts"] = std::move(list);
    return out;
}

Ordered Boosters(const JsonSavedBoosters& boosters) {
    Ordered list = Ordered::array();
    for (const auto& item : boosters.ListItemBoosters) {
        Ordered entry = Ordered::object();
        entry["BoosterType"] = item.BoosterType;
        entry["EndTime"] = item.EndTime;
        list.push_back(std::move(entry));
    }
    Ordered out = Ordered::object();
    out["ListItemBoosters"] = std::move(list);
    // Only once a video is watched, so that a game without one writes what older versions wrote.
    if (!boosters.VideosWatchedAt.empty()) out["VideosWatchedAt"] = boosters.VideosWatchedAt;
    return out;
}

// The key is the path prefix for errors: with "Statistics.Run", a non-finite play time is reported
// at Statistics.Run.TimePlayed.
Ordered Counts(const JsonSavedCounts& counts, const std::string& key) {
    Ordered out = Ordered::object();
    out["TimePlayed"] = Finite(counts.TimePlayed, (key + ".TimePlayed").c_str());
    out["Taps"] = counts.Taps;
    out["Kills"] = counts.Kills;
    out["BossesBeaten"] = counts.BossesBeaten;
    out["HighestLevel"] = counts.HighestLevel;
    out["CoinsEarned"] = BigNumber(counts.CoinsEarned, (key + ".CoinsEarned.Mantissa").c_str());
    out["GrolsEarned"] = BigNumber(counts.GrolsEarned, (key + ".GrolsEarned.Mantissa").c_str());
    out["VideosWatched"] = counts.VideosWatched;
    out["OfflineTimeCollected"] = Finite(counts.OfflineTimeCollected, (key + ".OfflineTimeCollected").c_str());
    return out;
}

Ordered Statistics(const JsonSavedStatistics& statistics) {
    Ordered out = Ordered::object();
    out["Run"] = Counts(statistics.Run, "Statistics.Run");
    out["Total"] = Counts(statistics.Total, "Statistics.Total");
    return out;
}

// Puts the kept keys back where they stood: beside the known ones, never over them.
void MergeUnknown(Ordered& into, const Ordered& unknown) {
    for (const auto& [key, value] : unknown.items()) {
        const auto it = into.find(key);
        // A key missing from the tree is copied whole, two objects are merged inside, and in any
        // other clash the known value stays. So {"Level":{"X":1}} adds X beside CurrentLevel,
        // while a kept empty VideosWatchedAt gives way once the record has watch times of its own.
        // Inserting into an ordered object may move its elements, so the iterator is not used
        // after an insertion.
        if (it == into.end())
            into[key] = value;
        else if (it->is_object() && value.is_object())
            MergeUnknown(*it, value);
    }
}

// Kept values are copied and written recursively, so their nesting is bounded (the parser and
// the destructor take any depth).
constexpr std::size_t MaxKeptDepth = 64;

// Walks with its own stack instead of recursion, so a very deep value cannot exhaust the call
// stack while it is being measured. The value itself has depth 1 and scalars do not count: with a
// limit of 64, 64 nested arrays pass and 65 do not.
bool NestedDeeperThan(const Json& value, std::size_t limit) {
    std::vector<std::pair<const Json*, std::size_t>> open{{&value, 1}};
    while (!open.empty()) {
        // A copy of the pair, since the pop and the pushes below would invalidate a reference into
        // the vector.
        const auto [node, depth] = open.back();
        open.pop_back();
        if (!node->is_structured()) continue;
        if (depth > limit) return true;
        for (const Json& child : *node) open.emplace_back(&child, depth + 1);
    }
    return false;
}


// The keys of `read` that `known` (the text the fields make) lacks, at the same places.
Ordered UnknownOf(const Json& read, const Ordered& known) {
    // The parsed text is a plain json object, which sorts its keys, so the unknown keys come out
    // in sorted order rather than in the order of the text.
    Ordered out = Ordered::object();
    for (const auto& [key, value] : read.items()) {
        const auto it = known.find(key);
        if (it == known.end()) {
            // Checked before the assignment below, because that copy is itself recursive. The
            // recursion of UnknownOf needs no such check: it descends only where the known tree
            // has an object too.
            if (NestedDeeperThan(value, MaxKeptDepth)) throw Unreadable{};
            out[key] = value;
        } else if (value.is_object() && it->is_object()) {
            Ordered inner = UnknownOf(value, *it);
            // Objects without unknown keys leave no empty shell behind, so a text made of known
            // keys alone yields an empty result and UnknownKeys stays empty.
            if (!inner.empty()) out[key] = std::move(inner);
        }
    }
    return out;
}

// Declared ahead because ReadDocument compares the text with the tree of the record it has read.
Ordered KnownTree(const JsonSavedData& document);

// --- reading ---


// The value under key, or null when the object has no such key.
const Json* Find(const Json& object, const char* key) {
    // The pointer leads into the parsed tree and is valid as long as that tree is. A JSON null
    // counts as present, so the type checks of the callers refuse it instead of treating it as a
    // missing key.
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// An integer within [low, high]; anything else makes the document unreadable.
std::int64_t LongIn(const Json& value, std::int64_t low, std::int64_t high) {
    // Must precede the signed read, which would wrap: 18446744073709551615 would turn into -1, and
    // the level fields accept negative numbers.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
        throw Unreadable{};
    // Judged by how the number is written: 5 passes, while 5.0 is a floating-point value and is
    // refused.
    if (!value.is_number_integer()) throw Unreadable{};
    const auto number = value.get<std::int64_t>();
    if (number < low || number > high) throw Unreadable{};
    return number;
}

void ReadLong(const Json& object, const char* key, std::int64_t& out, std::int64_t low, std::int64_t high) {
    // A missing key leaves out untouched, so the record's default stands; the other readers keep
    // to the same rule.
    if (const Json* value = Find(object, key)) out = LongIn(*value, low, high);
}

void ReadInt(const Json& object, const char* key, int& out, int low, int high) {
    // Starts from the present value, so that a missing key casts the same number back. The bounds
    // are ints, so the cast loses nothing.
    std::int64_t wide = out;
    ReadLong(object, key, wide, low, high);
    out = static_cast<int>(wide);
}

void ReadDouble(const Json& object, const char* key, double& out, double low, double high) {
    const Json* value = Find(object, key);
    if (value == nullptr) return;
    // Whole numbers pass as well, so 5 and 5.0 read alike here.
    if (!value->is_number()) throw Unreadable{};
    const double number = value->get<double>();
    // "1e400" parses as infinity, which fails the range too.
    if (!(number >= low && number <= high)) throw Unreadable{};
    out = number;
}

void ReadFileTime(const Json& object, const char* key, std::int64_t& out) {
    ReadLong(object, key, out, 0, SaveDocumentLimits::MaxFileTime);
}

void ReadCount(const Json& object, const char* key, int& out, int high) {
    ReadInt(object, key, out, 0, high);
}

void ReadString(const Json& object, const char* key, std::string& out) {
    const Json* value = Find(object, key);
    if (value == nullptr) return;
    if (!value->is_string()) throw Unreadable{};
    out = value->get<std::string>();
}

// Calls read(child) for the object under key, when present.
template <class Read>
void ReadObject(const Json& object, const char* key, Read read) {
    // Absent and wrong differ: a missing object skips the callback and keeps the defaults, while a
    // value of another type refuses the whole document.
    const Json* value = Find(object, key);
    if (value == nullptr) return;
    if (!value->is_object()) throw Unreadable{};
    read(*value);
}

// Appends read(item) for each object of the array under key, when present.
template <class Item, class Read>
void ReadList(const Json& object, const char* key, std::vector<Item>& out, Read read) {
    // Items are appended in the order of the text, and duplicates are kept as they stand. One
    // element that is not an object refuses the document rather than being skipped.
    const Json* value = Find(object, key);
    if (value == nullptr) return;
    if (!value->is_array()) throw Unreadable{};
    out.reserve(value->size());
    for (const Json& element : *value) {
        if (!element.is_object()) throw Unreadable{};
        out.push_back(read(element));
    }
}

void ReadBigNumber(const Json& object, const char* key, JsonScientificNotation& out) {
    ReadObject(object, key, [&](const Json& value) {
        // The lower bound of 0 refuses negative amounts. The pair is not normalised: Mantissa 250
        // with Order 0 is taken as it is.
        ReadDouble(value, "Mantissa", out.Mantissa, 0, std::numeric_limits<double>::max());
        ReadInt(value, "Order", out.Order, -SaveDocumentLimits::MaxOrder, SaveDocumentLimits::MaxOrder);
    });
}

JsonSavedItemArmament ReadArmamentItem(const Json& value) {
    // Starts from the item's defaults, so an entry lacking a key still yields an item. The type
    // name is taken as any string; whether it names a known turret is not checked here.
    JsonSavedItemArmament item;
    ReadString(value, "ArmamentType", item.ArmamentType);
    ReadCount(value, "UpgradeNumber", item.UpgradeNumber, SaveDocumentLimits::MaxUpgradeNumber);
    ReadCount(value, "CountModules", item.CountModules, SaveDocumentLimits::MaxModules);
    return item;
}

JsonSavedItemCatalyst ReadCatalystItem(const Json& value) {
    JsonSavedItemCatalyst item;
    ReadString(value, "CatalystType", item.CatalystType);
    ReadCount(value, "UpgradeNumber", item.UpgradeNumber, SaveDocumentLimits::MaxUpgradeNumber);
    return item;
}

JsonSavedItemBooster ReadBoosterItem(const Json& value) {
    JsonSavedItemBooster item;
    ReadString(value, "BoosterType", item.BoosterType);
    ReadFileTime(value, "EndTime", item.EndTime);
    return item;
}

JsonSavedCounts ReadCounts(const Json& value) {
    // Used for both the run and the total, with the same bounds for each; the two are not compared
    // with each other.
    JsonSavedCounts counts;
    ReadDouble(value, "TimePlayed", counts.TimePlayed, 0, SaveDocumentLimits::MaxTimePlayed);
    ReadLong(value, "Taps", counts.Taps, 0, SaveDocumentLimits::MaxCount);
    ReadLong(value, "Kills", counts.Kills, 0, SaveDocumentLimits::MaxCount);
    ReadLong(value, "BossesBeaten", counts.BossesBeaten, 0, SaveDocumentLimits::MaxCount);
    ReadCount(value, "HighestLevel", counts.HighestLevel, SaveDocumentLimits::MaxLevel);
    ReadBigNumber(value, "CoinsEarned", counts.CoinsEarned);
    ReadBigNumber(value, "GrolsEarned", counts.GrolsEarned);
    ReadLong(value, "VideosWatched", counts.VideosWatched, 0, SaveDocumentLimits::MaxCount);
    ReadDouble(value, "OfflineTimeCollected", counts.OfflineTimeCollected, 0, SaveDocumentLimits::MaxTimePlayed);
    return counts;
}

void ReadFileTimes(const Json& object, const char* key, std::vector<std::int64_t>& out) {
    const Json* value = Find(object, key);
    if (value == nullptr) return;
    if (!value->is_array()) throw Unreadable{};
    out.reserve(value->size());
    // The times are bounded one by one, but their order is neither checked nor changed.
    for (const Json& element : *value) out.push_back(LongIn(element, 0, SaveDocumentLimits::MaxFileTime));
}

void ReadStrings(const Json& object, const char* key, std::vector<std::string>& out) {
    const Json* value = Find(object, key);
    if (value == nullptr) return;
    if (!value->is_array()) throw Unreadable{};
    for (const Json& element : *value) {
        if (!element.is_string()) throw Unreadable{};
        out.push_back(element.get<std::string>());
    }
}

// A whole number within the counts' limit (as every document wrote them at first), or a big number.
void ReadCores(const Json& root, JsonScientificNotation& out) {
    const Json* value = Find(root, "Cores");
    if (value == nullptr) return;
    // An object takes the big-number path; anything else goes through ReadLong, which accepts
    // whole numbers alone. The form may change over a round trip while the value stays: Mantissa
    // 1.5 with Order 3 is written as 1500 and comes back as Mantissa 1500 with Order 0.
    if (value->is_object()) return ReadBigNumber(root, "Cores", out);
    std::int64_t count = 0;
    ReadLong(root, "Cores", count, 0, SaveDocumentLimits::MaxCount);
    out = {static_cast<double>(count), 0}; // exact: the limit lies below 2^53
}

// The keys added with relaunches; all optional.
void ReadRelaunchKeys(const Json& root, JsonSavedData& document) {
    ReadCores(root, document.Cores);
    ReadCount(root, "Relaunches", document.Relaunches, SaveDocumentLimits::MaxRelaunches);
    ReadCount(root, "RunHighestLevel", document.RunHighestLevel, SaveDocumentLimits::MaxLevel);
    // Run and Total are optional separately: a text with Run alone leaves Total at its defaults.
    ReadObject(root, "Statistics", [&](const Json& statistics) {
        ReadObject(statistics, "Run", [&](const Json& run) { document.Statistics.Run = ReadCounts(run); });
        ReadObject(statistics, "Total", [&](const Json& total) { document.Statistics.Total = ReadCounts(total); });
    });
    ReadStrings(root, "Achievements", document.Achievements);
}

JsonSavedData ReadDocument(const Json& root) {
    // A text such as [] or 5 is valid JSON and gets past the parser, so it is refused here, before
    // any key is looked up.
    if (!root.is_object()) throw Unreadable{};
    JsonSavedData document;
    ReadFileTime(root, "DateCreated", document.DateCreated);
    ReadFileTime(root, "DateSaved", document.DateSaved);
    ReadObject(root, "Level", [&](const Json& level) {
        // Levels below 1 are harmless: the level record raises them.
        constexpr int Lowest = std::numeric_limits<int>::min();
        ReadInt(level, "MaxPassedLevel", document.Level.MaxPassedLevel, Lowest, SaveDocumentLimits::MaxLevel);
        ReadInt(level, "CurrentLevel", document.Level.CurrentLevel, Lowest, SaveDocumentLimits::MaxLevel);
    });
    ReadBigNumber(root, "Coins", document.Coins);
    ReadBigNumber(root, "Grols", document.Grols);
    ReadCount(root, "Gems", document.Gems, std::numeric_limits<int>::max());
    ReadObject(root, "Armament", [&](const Json& armament) {
        ReadCount(armament, "MaxModules", document.Armament.MaxModules, SaveDocumentLimits::MaxModules);
        ReadList(armament, "ListItemWeapon", document.Armament.ListItemWeapon, ReadArmamentItem);
    });
    ReadObject(root, "Catalysts", [&](const Json& catalysts) {
        ReadList(catalysts, "ListItemCatalysts", document.Catalysts.ListItemCatalysts, ReadCatalystItem);
    });
    ReadObject(root, "Boosters", [&](const Json& boosters) {
        ReadList(boosters, "ListItemBoosters", document.Boosters.ListItemBoosters, ReadBoosterItem);
        ReadFileTimes(boosters, "VideosWatchedAt", document.Boosters.VideosWatchedAt);
    });
    ReadRelaunchKeys(root, document);
    ReadFileTime(root, "CreditedUntil", document.CreditedUntil);
    // Runs after the fields are filled, because the tree depends on their values: VideosWatchedAt
    // appears in it only when the list is not empty, so an earlier call would take a filled list
    // for an unknown key. For example, an extra root key Foo of 1 and an extra Bar of 2 inside
    // Level are kept as {"Foo":1,"Level":{"Bar":2}}.
    const Ordered unknown = UnknownOf(root, KnownTree(document));
    if (!unknown.empty()) document.UnknownKeys = unknown.dump();
    return document;
}

// The text of the fields alone, in record order.
Ordered KnownTree(const JsonSavedData& document) {
    // Key names must match those in the reader. If they differed, the reader's key would be kept
    // as unknown and written back with its old value, and the next load would take that old value.
    // The order of the assignments is the order of the keys in the text.
    Ordered root = Ordered::object();
    root["DateCreated"] = document.DateCreated;
    root["DateSaved"] = document.DateSaved;
    Ordered level = Ordered::object();
    level["MaxPassedLevel"] = document.Level.MaxPassedLevel;
    level["CurrentLevel"] = document.Level.CurrentLevel;
    root["Level"] = std::move(level);
    root["Coins"] = BigNumber(document.Coins, "Coins.Mantissa");
    root["Grols"] = BigNumber(document.Grols, "Grols.Mantissa");
    root["Gems"] = document.Gems;
    root["Armament"] = Armaments(document.Armament);
    root["Catalysts"] = Catalysts(document.Catalysts);
    root["Boosters"] = Boosters(document.Boosters);
    root["Cores"] = Cores(document.Cores);
    root["Relaunches"] = document.Relaunches;
    root["RunHighestLevel"] = document.RunHighestLevel;
    root["Statistics"] = Statistics(document.Statistics);
    root["Achievements"] = document.Achievements;
    root["CreditedUntil"] = document.CreditedUntil;
    return root;
}

} // namespace

std::optional<std::string> MissingRequiredKey(std::string_view text) {
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    // Tests presence alone, in this order: a text lacking both Coins and Gems reports Coins, and a
    // key holding null counts as there.
    for (const char* key : {"DateCreated", "DateSaved", "Level", "Coins", "Grols", "Gems", "Armament"}) {
        if (!root.contains(key)) return key;
    }
    // The loop above has returned if Level is missing, so at() finds it. A Level that is not an
    // object has no keys to test and is passed over.
    const Json& level = root.at("Level");
    for (const char* key : {"MaxPassedLevel", "CurrentLevel"}) {
        if (level.is_object() && !level.contains(key)) return std::string("Level.") + key;
    }
    return std::nullopt;
}

bool IsOptionalKey(std::string_view rootKey) {
    // Names are compared whole and with case; any other name, an unknown one included, gives
    // false.
    static constexpr std::string_view Optional[] = {"Cores", "Relaunches", "RunHighestLevel", "Statistics",
                                                    "Achievements", "CreditedUntil"};
    return std::find(std::begin(Optional), std::end(Optional), rootKey) != std::end(Optional);
}

std::string ToJsonText(const JsonSavedData& document) {
    // Covers the building, the merge and the dump, since a string that is not UTF-8 shows up only
    // when dump reaches it. UnwritableDocumentError is not a JSON library exception, so those
    // thrown inside pass through with their own message.
    try {
        Ordered root = KnownTree(document);
        if (!document.UnknownKeys.empty()) {
            // Kept from a text this reader took, so it parses; anything else is not ours to write.
            const Ordered unknown = Ordered::parse(document.UnknownKeys, nullptr, false);
            // With exceptions off, a failed parse gives a discarded value, which is no object
            // either, so this one test covers broken text and wrong types.
            if (!unknown.is_object())
                throw UnwritableDocumentError("the save document's kept unknown keys are not a JSON object");
            MergeUnknown(root, unknown);
        }
        return root.dump();
    } catch (const nlohmann::json::exception& error) { // a string that is not UTF-8
        throw UnwritableDocumentError(std::string("the save document cannot be written: ") + error.what());
    }
}

template <>
std::optional<JsonSavedData> FromJsonText<JsonSavedData>(std::string_view text) {
    // Syntax errors give a discarded value instead of an exception, while refusals of well-formed
    // text arrive as Unreadable; both end as an empty result. The record is returned only when
    // complete, so a caller does not see a half-read one.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) return std::nullopt;
    try {
        return ReadDocument(root);
    } catch (const Unreadable&) {
        return std::nullopt;
    }
}

} // namespace Idle::Game::Data
