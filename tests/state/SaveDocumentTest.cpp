/*
 * Checks the text form of the saved document in both directions: what ToJsonText writes, character
 * by character, and what FromJsonText accepts. Reading is all or nothing, so one wrong type or
 * value out of range refuses the whole text, while missing keys keep their defaults and unknown
 * keys are carried along to the next write. Most tests start from SampleDocument or a short text,
 * and many write again what they read, since a second text equal to the first shows that nothing
 * was lost on the way.
 */
#include "state/SaveDocument.h"

#include "tests/support/Amounts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>

using namespace Idle::Game::Data;

namespace {

// SampleText is the exact text of this document, so the two have to be changed together.
JsonSavedData SampleDocument() {
    JsonSavedData document;
    document.DateCreated = 133'500'000'000'000'000;
    // Doubles of this size are 16 apart and cannot hold this number, so a reader or writer that
    // went through a double would change its last digits.
    document.DateSaved = 133'512'345'678'901'234;
    document.Level = {41, 42};
    document.Coins = {1.5, 12};
    document.Grols = {2.25, 0};
    document.Gems = 250;
    document.Armament.MaxModules = 25;
    // The second turret has no upgrades. The document writes every record it holds, and leaving
    // out untouched ones is the work of the state.
    document.Armament.ListItemWeapon = {{"Turret1", 10, 2}, {"Turret7", 0, 1}};
    document.Catalysts.ListItemCatalysts = {{"TapDamage", 3}};
    document.Boosters.ListItemBoosters = {{"TenfoldCoins", 133'512'345'678'901'234}};
    return document;
}

// The keys of relaunching, as a game that never relaunched writes them (run's highest level aside),
// and the credit of time away, not known yet.
std::string NeverRelaunched(int runHighestLevel) {
    // Run and Total are both empty, so one text serves for both.
    const std::string counts = R"({"TimePlayed":0.0,"Taps":0,"Kills":0,"BossesBeaten":0,"HighestLevel":0,)"
                               R"("CoinsEarned":{"Mantissa":0.0,"Order":0},"GrolsEarned":{"Mantissa":0.0,"Order":0},)"
                               R"("VideosWatched":0,"OfflineTimeCollected":0.0})";
    // The result begins with a comma and ends with the brace that closes the document. It has to
    // follow an object that already has a key and is still open.
    std::string text = R"(,"Cores":0,"Relaunches":0,"RunHighestLevel":)";
    text += std::to_string(runHighestLevel);
    text += R"(,"Statistics":{"Run":)";
    text += counts;
    text += R"(,"Total":)";
    text += counts;
    text += R"(},"Achievements":[],"CreditedUntil":0})";
    return text;
}

// The run's highest level is 0 because SampleDocument leaves it unset, although its current level
// is 42. The document itself does not derive one from the other.
const std::string SampleText =
    R"({"DateCreated":133500000000000000,"DateSaved":133512345678901234,)"
    R"("Level":{"MaxPassedLevel":41,"CurrentLevel":42},)"
    R"("Coins":{"Mantissa":1.5,"Order":12},"Grols":{"Mantissa":2.25,"Order":0},"Gems":250,)"
    R"("Armament":{"MaxModules":25,"ListItemWeapon":[{"ArmamentType":"Turret1","UpgradeNumber":10,"CountModules":2},)"
    R"({"ArmamentType":"Turret7","UpgradeNumber":0,"CountModules":1}]},)"
    R"("Catalysts":{"ListItemCatalysts":[{"CatalystType":"TapDamage","UpgradeNumber":3}]},)"
    R"("Boosters":{"ListItemBoosters":[{"BoosterType":"TenfoldCoins","EndTime":133512345678901234}]})" +
    NeverRelaunched(0);

} // namespace

TEST(SaveDocument, WritesEveryKeyInRecordOrderWithoutWhitespace) {
    EXPECT_EQ(ToJsonText(SampleDocument()), SampleText);
}

TEST(SaveDocument, WritesEmptyListsAndReadsThemBack) {
    // A default document is all zeros, unlike a new game's start document with its 250 gems and 25
    // modules.
    const std::string text = ToJsonText(JsonSavedData{});
    EXPECT_EQ(text, R"({"DateCreated":0,"DateSaved":0,"Level":{"MaxPassedLevel":0,"CurrentLevel":0},)"
                    R"("Coins":{"Mantissa":0.0,"Order":0},"Grols":{"Mantissa":0.0,"Order":0},"Gems":0,)"
                    R"("Armament":{"MaxModules":0,"ListItemWeapon":[]},"Catalysts":{"ListItemCatalysts":[]},)"
                    R"("Boosters":{"ListItemBoosters":[]})" + NeverRelaunched(0));
    const auto read = FromJsonText<JsonSavedData>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(ToJsonText(*read), text);
}

TEST(SaveDocument, ValuesAtTheEdgesOfTheirRangesReadBackUnchanged) {
    using Limits = SaveDocumentLimits;
    JsonSavedData document = SampleDocument();
    document.DateCreated = Limits::MaxFileTime;
    document.DateSaved = 0;
    document.Gems = std::numeric_limits<int>::max();
    // CurrentLevel is limited only upwards here. Values too low are read as they are, and the
    // state corrects them when it loads.
    document.Level = {Limits::MaxLevel, std::numeric_limits<int>::min()};
    // This mantissa needs all sixteen digits. Written with fewer, it would be rounded up to 10.
    document.Coins = {9.999999999999998, Limits::MaxOrder};
    // The document does not ask for a normalised mantissa, and an order may be as far below zero
    // as above it.
    document.Grols = {std::numeric_limits<double>::max(), -Limits::MaxOrder};
    document.Armament.MaxModules = Limits::MaxModules;
    document.Armament.ListItemWeapon = {{"Turret1", Limits::MaxUpgradeNumber, Limits::MaxModules}};
    document.Boosters.ListItemBoosters = {{"TenfoldCoins", Limits::MaxFileTime}};
    const std::string text = ToJsonText(document);
    const auto read = FromJsonText<JsonSavedData>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(ToJsonText(*read), text);
    // Checked on the value as well, since two equal texts would not show a digit lost in the first
    // writing.
    EXPECT_EQ(read->Coins.Mantissa, 9.999999999999998);
    EXPECT_EQ(read->DateCreated, Limits::MaxFileTime);
}

// Values no play can reach, which the game's arithmetic would wrap or stall on (an order of -2^31
// indexed outside the power tables at the first payout).
TEST(SaveDocument, ValuesOutsideTheirRangesMakeTheTextUnreadable) {
    // Each text is valid JSON, and its numbers would fit an int, a 64-bit integer or a double. It
    // is the range check that refuses them, apart from the last two, where a time is a string and
    // the list is no array.
    const char* cases[] = {
        R"({"Coins":{"Mantissa":1,"Order":-2147483648}})",
        R"({"Coins":{"Mantissa":1.7e308,"Order":2147483647}})",
        R"({"Grols":{"Mantissa":1,"Order":100000001}})",
        R"({"Grols":{"Mantissa":1,"Order":-100000001}})",
        R"({"Coins":{"Mantissa":-1,"Order":0}})",
        R"({"Gems":-1})",
        R"({"Level":{"CurrentLevel":2147483647}})",
        R"({"Level":{"MaxPassedLevel":1000001}})",
        R"({"DateSaved":-1})",
        R"({"DateCreated":2650467744000000000})",
        R"({"Armament":{"MaxModules":-1}})",
        R"({"Armament":{"MaxModules":100000001}})",
        R"({"Armament":{"ListItemWeapon":[{"ArmamentType":"Turret1","CountModules":-1}]}})",
        R"({"Armament":{"ListItemWeapon":[{"ArmamentType":"Turret1","UpgradeNumber":1000001}]}})",
        R"({"Catalysts":{"ListItemCatalysts":[{"CatalystType":"TapDamage","UpgradeNumber":-5}]}})",
        R"({"Boosters":{"ListItemBoosters":[{"BoosterType":"AdsCoins","EndTime":-1}]}})",
        R"({"Boosters":{"VideosWatchedAt":[-1]}})",
        R"({"Boosters":{"VideosWatchedAt":[2650467744000000000]}})",
        R"({"Boosters":{"VideosWatchedAt":["133500000000000000"]}})",
        R"({"Boosters":{"VideosWatchedAt":133500000000000000}})",
    };
    for (const char* text : cases) EXPECT_FALSE(FromJsonText<JsonSavedData>(text)) << text;
}

TEST(SaveDocument, MissingKeysStayEmptyAndUnknownKeysChangeNoField) {
    // Leaves out keys at several depths and adds an unknown one both at the top and inside
    // Armament. Each missing field keeps its default while its neighbours are read.
    const auto read = FromJsonText<JsonSavedData>(
        R"({"Gems":7,"Extra":{"x":[1,null]},"Armament":{"MaxModules":3,"Turrets":"none"},)"
        R"("Coins":{"Mantissa":5},"Catalysts":{},"Level":{"CurrentLevel":4}})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Gems, 7);
    EXPECT_EQ(read->DateCreated, 0);
    EXPECT_EQ(read->DateSaved, 0);
    EXPECT_EQ(read->Level.MaxPassedLevel, 0);
    EXPECT_EQ(read->Level.CurrentLevel, 4);
    EXPECT_EQ(read->Coins.Mantissa, 5.0) << "an integer mantissa is still a number";
    EXPECT_EQ(read->Coins.Order, 0);
    EXPECT_EQ(read->Armament.MaxModules, 3);
    EXPECT_TRUE(read->Armament.ListItemWeapon.empty());
    EXPECT_TRUE(read->Catalysts.ListItemCatalysts.empty());
    EXPECT_TRUE(read->Boosters.ListItemBoosters.empty()) << "a document without Boosters has none";
}

TEST(SaveDocument, ADocumentWithoutTheRelaunchKeysReadsAsAGameThatNeverRelaunched) {
    // The shape of a save made before relaunching existed.
    const auto read = FromJsonText<JsonSavedData>(R"({"Level":{"MaxPassedLevel":41,"CurrentLevel":42},"Gems":250})");
    ASSERT_TRUE(read);
    EXPECT_EQ(Idle::Test::Whole(read->Cores), 0);
    EXPECT_EQ(read->Relaunches, 0);
    EXPECT_EQ(read->RunHighestLevel, 0) << "the state reads a missing one as the current level";
    EXPECT_EQ(read->Statistics.Total.Kills, 0);
    EXPECT_TRUE(read->Achievements.empty());
    // Keys that are missing are not recorded as unknown. Only keys that are present without a
    // field of their own are.
    EXPECT_TRUE(read->UnknownKeys.empty());
    for (const char* key : {"Cores", "Relaunches", "RunHighestLevel", "Statistics", "Achievements", "CreditedUntil"})
        EXPECT_TRUE(IsOptionalKey(key)) << key;
    // Being optional is more than being readable when missing: a text without Boosters is read
    // too, yet Boosters is not optional. Run is not either, although Statistics, which contains
    // it, is.
    for (const char* key : {"DateCreated", "Level", "Boosters", "Run"}) EXPECT_FALSE(IsOptionalKey(key)) << key;
}

TEST(SaveDocument, TheVideosWatchedReadBackAsWrittenAndADocumentWithoutThemHasNone) {
    JsonSavedData document = SampleDocument();
    // The two times are 100000000 ticks, or ten seconds, apart.
    document.Boosters.VideosWatchedAt = {133'500'000'000'000'000, 133'500'000'100'000'000};
    const std::string text = ToJsonText(document);
    EXPECT_NE(text.find(R"("VideosWatchedAt":[133500000000000000,133500000100000000])"), std::string::npos)
        << text;
    const auto read = FromJsonText<JsonSavedData>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Boosters.VideosWatchedAt, document.Boosters.VideosWatchedAt);
    EXPECT_EQ(ToJsonText(*read), text);

    const auto older = FromJsonText<JsonSavedData>(R"({"Boosters":{"ListItemBoosters":[]}})");
    ASSERT_TRUE(older);
    EXPECT_TRUE(older->Boosters.VideosWatchedAt.empty());
    // The key is written only for a list with entries, which is why SampleText does not contain
    // it.
    EXPECT_EQ(ToJsonText(*older).find("VideosWatchedAt"), std::string::npos)
        << "nothing watched, nothing written";
}

TEST(SaveDocument, TheRelaunchKeysReadBackAsWritten) {
    JsonSavedData document = SampleDocument();
    // 490 at order 0 is not normalised, but it is written as the whole number 490 and gives the
    // same text after reading.
    document.Cores = {490, 0};
    document.Relaunches = 3;
    document.RunHighestLevel = 57;
    // The values go in by position, in the order of the written keys, so a changed field order
    // would mix them up. The last one, OfflineTimeCollected, is left at its default.
    document.Statistics.Run = {3600.5, 12, 40, 0, 57, {1.5, 9}, {2, 3}, 1};
    // Nine billion taps exceed 32 bits, so the count has to be a 64-bit number all the way
    // through.
    document.Statistics.Total = {86400.25, 9'000'000'000, 123'456, 21, 912, {7.25, 40}, {1, 6}, 14};
    // A name that the game does not know is kept like the others.
    document.Achievements = {"FirstKill", "Boss100", "SomethingOfALaterVersion"};
    const std::string text = ToJsonText(document);
    const auto read = FromJsonText<JsonSavedData>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(ToJsonText(*read), text);
    EXPECT_EQ(read->Statistics.Total.Taps, 9'000'000'000);
    EXPECT_EQ(read->Statistics.Run.CoinsEarned.Order, 9);
    EXPECT_EQ(read->Achievements, document.Achievements);

    // The checks reach into nested objects: one bad value deep inside Total refuses the whole
    // document. Cores and counts must not be negative, and Achievements must be a list of strings.
    const char* refused[] = {
        R"({"Cores":-1})",
        R"({"Cores":1.5})",
        R"({"Relaunches":"1"})",
        R"({"RunHighestLevel":1000001})",
        R"({"Statistics":{"Run":{"Kills":-3}}})",
        R"({"Statistics":{"Total":{"TimePlayed":-1}}})",
        R"({"Statistics":{"Total":{"CoinsEarned":{"Mantissa":-1}}}})",
        R"({"Statistics":[]})",
        R"({"Achievements":"FirstKill"})",
        R"({"Achievements":[1]})",
    };
    for (const char* bad : refused) EXPECT_FALSE(FromJsonText<JsonSavedData>(bad)) << bad;
}

TEST(SaveDocument, CoresAreAWholeNumberAsEverUpTo10To15AndABigNumberBeyond) {
    // 4.9 at order 2 is written as 490, and 1 at order 15 is the last amount in that short form.
    // 1.5 at order 15 is already written as mantissa and order.
    const struct {
        Idle::Game::JsonScientificNotation cores;
        const char* text;
    } cases[] = {
        {{4.9, 2}, R"("Cores":490,)"},
        {{1, 15}, R"("Cores":1000000000000000,)"},
        {{1.5, 15}, R"("Cores":{"Mantissa":1.5,"Order":15},)"},
        {{2.75, 4000}, R"("Cores":{"Mantissa":2.75,"Order":4000},)"},
    };
    for (const auto& c : cases) {
        JsonSavedData document = SampleDocument();
        document.Cores = c.cores;
        const std::string text = ToJsonText(document);
        // The searched text ends with a comma, so 490 cannot match the start of a longer number.
        EXPECT_NE(text.find(c.text), std::string::npos) << text;
        const auto read = FromJsonText<JsonSavedData>(text);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(ToJsonText(*read), text) << "reads back as written";
    }
    const auto earlier = FromJsonText<JsonSavedData>(R"({"Cores":72})");
    ASSERT_TRUE(earlier);
    EXPECT_EQ(Idle::Test::Whole(earlier->Cores), 72) << "a document of an earlier version";
    // A whole number just above 10 to the 15 is refused, as an amount that large has to come as
    // mantissa and order. That form is held to the same ranges as coins.
    for (const char* bad : {R"({"Cores":{"Mantissa":-1,"Order":3}})", R"({"Cores":{"Mantissa":1,"Order":100000001}})",
                            R"({"Cores":1000000000000001})", R"({"Cores":[1]})"})
        EXPECT_FALSE(FromJsonText<JsonSavedData>(bad)) << bad;
}

TEST(SaveDocument, KeysOfALaterVersionAreWrittenBackWhereTheyStood) {
    // Unknown keys stand at the top level, in Level and two levels down in Statistics, and one
    // holds a nested null.
    const std::string later =
        R"({"Gems":7,"Prestige2":{"Stars":[1,{"a":null}]},"Level":{"CurrentLevel":4,"Floor":"b2"},)"
        R"("Statistics":{"Run":{"Kills":2,"Crits":9}},"Zeta":1.5})";
    const auto read = FromJsonText<JsonSavedData>(later);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Level.CurrentLevel, 4);
    EXPECT_EQ(read->Statistics.Run.Kills, 2);

    // Parsed into ordered_json so that the order of the keys can be checked below and dump gives
    // them back unsorted.
    const auto written = nlohmann::ordered_json::parse(ToJsonText(*read));
    EXPECT_EQ(written["Prestige2"], nlohmann::ordered_json::parse(R"({"Stars":[1,{"a":null}]})"));
    EXPECT_EQ(written["Zeta"], 1.5);
    EXPECT_EQ(written["Level"]["Floor"], "b2");
    EXPECT_EQ(written["Level"]["MaxPassedLevel"], 0) << "known keys are written as ever";
    EXPECT_EQ(written["Statistics"]["Run"]["Crits"], 9);
    EXPECT_EQ(written.begin().key(), "DateCreated") << "the known keys come first, in record order";

    // dump without arguments writes no whitespace, just like ToJsonText, so the two texts can be
    // compared directly.
    const auto again = FromJsonText<JsonSavedData>(written.dump());
    ASSERT_TRUE(again);
    EXPECT_EQ(ToJsonText(*again), written.dump()) << "a second round trip changes nothing";

    // The key is unknown, so no type check stops the value. The limit on depth has to do it,
    // because the value would be kept and written out again.
    const std::string deep = R"({"Later":)" + std::string(100, '[') + std::string(100, ']') + "}";
    EXPECT_FALSE(FromJsonText<JsonSavedData>(deep)) << "a kept value nested too deep to write back is refused";
}

TEST(SaveDocument, WrongTypesAndBadNumbersMakeTheTextUnreadable) {
    // Besides wrong types this covers numbers one past the ends of int and 64-bit integers, and a
    // mantissa of 1e400 that overflows a double. A fraction is not rounded to an integer, null is
    // not taken for a missing key, and a byte that is not valid UTF-8 refuses the text.
    const char* cases[] = {
        "",
        "not json",
        R"({"Gems":1)",
        "[]",
        "null",
        R"("text")",
        R"({"Gems":"7"})",
        R"({"Gems":7.5})",
        R"({"Gems":2147483648})",
        R"({"Gems":-2147483649})",
        R"({"Gems":null})",
        R"({"DateSaved":9223372036854775808})",
        R"({"DateSaved":1.5})",
        R"({"DateCreated":true})",
        R"({"Coins":{"Mantissa":1e400}})",
        R"({"Coins":{"Mantissa":-1e400}})",
        R"({"Coins":{"Mantissa":"1"}})",
        R"({"Coins":{"Mantissa":null}})",
        R"({"Coins":[1,2]})",
        R"({"Grols":{"Order":1.5}})",
        R"({"Level":[]})",
        R"({"Level":null})",
        R"({"Level":{"CurrentLevel":"1"}})",
        R"({"Armament":{"ListItemWeapon":{}}})",
        R"({"Armament":{"ListItemWeapon":[1]}})",
        R"({"Armament":{"ListItemWeapon":[null]}})",
        R"({"Armament":{"ListItemWeapon":[{"ArmamentType":3}]}})",
        R"({"Armament":{"ListItemWeapon":[{"ArmamentType":null}]}})",
        R"({"Catalysts":{"ListItemCatalysts":[{"UpgradeNumber":[]}]}})",
        R"({"Boosters":null})",
        R"({"Boosters":{"ListItemBoosters":[{"EndTime":"soon"}]}})",
        "{\"Armament\":{\"ListItemWeapon\":[{\"ArmamentType\":\"Turret\xff\"}]}}",
    };
    for (const char* text : cases) EXPECT_FALSE(FromJsonText<JsonSavedData>(text)) << text;

    // A reader that called itself once per bracket could run out of stack at this depth, so the
    // nesting has to be refused before it gets that far.
    const std::string deep = "{\"Level\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    EXPECT_FALSE(FromJsonText<JsonSavedData>(deep)) << "deep nesting is refused, not a crash";
}

TEST(SaveDocument, ANumberThatCannotReadBackIsNotWritten) {
    // JSON has no notation for infinity or NaN, so writing throws instead of storing a text that
    // the next start could not read.
    for (const double bad : {std::numeric_limits<double>::infinity(), std::nan("")}) {
        // A new document for each value, so that nothing but this mantissa can be the cause of the
        // exception.
        JsonSavedData document = SampleDocument();
        document.Grols.Mantissa = bad;
        EXPECT_THROW((void)ToJsonText(document), UnwritableDocumentError);
    }
    JsonSavedData document = SampleDocument();
    // The byte 0xff never occurs in UTF-8. The reader refuses it in a name, so the writer must not
    // produce it.
    document.Armament.ListItemWeapon[0].ArmamentType.assign(1, '\xff');
    EXPECT_THROW((void)ToJsonText(document), UnwritableDocumentError);
}
