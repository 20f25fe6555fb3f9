/*
 * Tests the way from JSON text to enemy data, and the check over the enemy folders as a whole. The
 * first tests hand text straight to LoadEnemyData or DataAssetFields and compare fields or exact
 * error messages. The content tests write files through a ContentFolder and then run the check or
 * the shared folder reader on them. That reader keeps its result for as long as the content root
 * is not set again, so the order of writing, reading and setting the root matters there.
 */
#include "BattleTestSupport.h"

#include "battle/DataAsset.h"
#include "battle/EnemyContentCheck.h"
#include "battle/EnemyData.h"
#include "engine/Resources.h"

#include <string>

using Idle::Game::Data::DataAssetError;
using Idle::Game::Data::DataAssetFields;
using Idle::Game::Data::EnemyData;
using Idle::Game::Data::LoadEnemyData;

namespace {

// Packs text the way the loader takes it. The second value is the path that error messages must
// begin with, so it has to match the one expected further down.
Engine::TextResource Asset(std::string text) {
    return {"Rock", "Data/Enemy/Enemy/Rock.json", std::move(text)};
}

} // namespace

TEST(EnemyData, ReadsEveryFieldByNameAndEnumsByMemberName) {
    const auto data = LoadEnemyData(Asset(R"({"_weight": 30, "EnemyType": "AsteroidLarge", "HealthCoef": 4,
        "MinimumLevel": 10, "NameEnemyKeyLoc": "Enemy_AsteroidLarge", "ListDrop": [
        {"_weight": 1, "DropGroupType": "First", "RewardType": "Coins", "Amount": 9.5},
        {"_weight": 0, "DropGroupType": "NULL", "RewardType": "Module", "Amount": 0}]})"));
    EXPECT_EQ(data->Weight(), 30);
    EXPECT_EQ(data->EnemyType, EnemyType::AsteroidLarge);
    EXPECT_EQ(data->HealthCoef, 4);
    EXPECT_EQ(data->MinimumLevel, 10);
    EXPECT_EQ(data->NameEnemyKeyLoc, "Enemy_AsteroidLarge");
    ASSERT_EQ(data->ListDrop.size(), 2u);
    EXPECT_EQ(data->ListDrop[0].Weight(), 1);
    EXPECT_EQ(data->ListDrop[0].DropGroupType, DropGroupType::First);
    EXPECT_EQ(data->ListDrop[0].RewardType, RewardType::Coins);
    EXPECT_EQ(data->ListDrop[0].Amount, 9.5);
    // The JSON name NULL stands for the member Null. A drop group may carry it, while the same
    // name as an EnemyType is refused in the next test.
    EXPECT_EQ(data->ListDrop[1].DropGroupType, DropGroupType::Null);
    EXPECT_EQ(data->ListDrop[1].RewardType, RewardType::Module);
}

TEST(EnemyData, UnreadableAssetNamesTheFileAndTheField) {
    const std::string drop =
        R"({"_weight": 1, "DropGroupType": "First", "RewardType": "Coins", "Amount": 2})";
    // Builds a sound enemy with two equal drops, then swaps the first match of replace for with.
    // The text to replace must occur in the result: otherwise find gives npos and
    // std::string::replace throws std::out_of_range, which the test does not catch. An empty
    // replace leaves the enemy sound.
    const auto enemy = [&drop](const std::string& replace, const std::string& with) {
        std::string text = R"({"_weight": 5, "EnemyType": "AsteroidSmall", "HealthCoef": 1, "MinimumLevel": 1,
            "NameEnemyKeyLoc": "Enemy_AsteroidSmall", "ListDrop": [DROP, DROP]})";
        // Searching from the front each time still comes to an end, because the inserted text
        // contains Drop but not DROP in capitals.
        for (auto at = text.find("DROP"); at != std::string::npos; at = text.find("DROP"))
            text.replace(at, 4, drop);
        if (!replace.empty()) text.replace(text.find(replace), replace.size(), with);
        return text;
    };
    const std::string file = "Data/Enemy/Enemy/Rock.json: ";
    // Searches ending in }] match only the last drop, so their errors name ListDrop[1], counted
    // from 0; the stray 7 lands at index 1 too, between the two drops. 3000000000 is above
    // 2147483647, the top of a 32-bit int. 1e400 is beyond the range of a double, so the parser
    // refuses it before a field is read. Renaming MinimumLevel reports the missing field, not the
    // unknown MinimalLevel, so the missing one is found first.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"{\"_weight\": 5,",
         file + "not valid JSON: parse error at line 1, column 15: syntax error while parsing "
                "object key - unexpected end of input; expected string literal"},
        {"[1, 2]", file + "a data asset must be a JSON object"},
        {enemy("\"HealthCoef\": 1, ", ""), file + "field 'HealthCoef': missing"},
        {enemy("\"HealthCoef\": 1", "\"HealthCoef\": \"1\""),
         file + "field 'HealthCoef': expected a whole number, found a text"},
        {enemy("\"HealthCoef\": 1", "\"HealthCoef\": 1.5"),
         file + "field 'HealthCoef': expected a whole number, found a number with decimals"},
        {enemy("\"MinimumLevel\": 1", "\"MinimumLevel\": 3000000000"),
         file + "field 'MinimumLevel': the number 3000000000 is too large"},
        {enemy("\"AsteroidSmall\"", "\"asteroidSmall\""),
         file + "field 'EnemyType': unknown member name 'asteroidSmall' (expected NULL, AsteroidSmall, "
                "AsteroidMedium, "
                "AsteroidLarge, BossAsteroid or BossMine)"},
        {enemy("\"AsteroidSmall\"", "\"NULL\""), file + "field 'EnemyType': NULL names no enemy object"},
        {enemy("\"_weight\": 5", "\"_weight\": -5"), file + "field '_weight': a weight must be 0 or more"},
        {enemy("\"HealthCoef\": 1", "\"HealthCoef\": 0"),
         file + "field 'HealthCoef': a health coefficient must be 1 or more"},
        {enemy("\"MinimumLevel\"", "\"MinimalLevel\""), file + "field 'MinimumLevel': missing"},
        {enemy("\"_weight\": 5,", "\"_weight\": 5, \"Colour\": \"red\","),
         file + "field 'Colour': unknown field"},
        {enemy("[" + drop, "[" + drop + ", 7"),
         file + "field 'ListDrop[1]': expected an object, found a whole number"},
        {enemy("\"Coins\", \"Amount\": 2}]", "\"Coin\", \"Amount\": 2}]"),
         file + "field 'ListDrop[1].RewardType': unknown member name 'Coin' (expected NULL, Coins, Grols or "
                "Module)"},
        {enemy("\"Amount\": 2}]", "\"Amount\": -2}]"),
         file + "field 'ListDrop[1].Amount': an amount must be 0 or more"},
        {enemy("\"Amount\": 2}]", "\"Amount\": null}]"),
         file + "field 'ListDrop[1].Amount': expected a number, found null"},
        {enemy("\"Amount\": 2}]", "\"Amount\": 1e400}]"),
         file + "not valid JSON: number overflow parsing '1e400'"},
        {enemy("\"ListDrop\": [", "\"ListDrop\": {\"a\": ["), ""}, // broken JSON: checked for the file only
    };
    for (const auto& c : cases) {
        try {
            (void)LoadEnemyData(Asset(c.text));
            // Prints the whole text, because the rows have no names to tell them apart by.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DataAssetError& error) {
            if (!c.message.empty()) {
                EXPECT_EQ(error.what(), c.message);
            }
            EXPECT_EQ(error.File(), "Data/Enemy/Enemy/Rock.json");
        }
    }
}

TEST(EnemyData, BigNumbersAreUsedAsStored) {
    const nlohmann::json asset = nlohmann::json::parse(R"({"Damage": {"_mantissa": 15, "_order": 3},
        "Price": {"_mantissa": 1.5}, "Cost": {"_mantissa": 1, "_order": 2, "_extra": 0}})");
    const DataAssetFields fields(asset, "Data/Armaments/Turret1.json");
    const Idle::Game::ScientificNotation damage = fields.BigNumber("Damage");
    EXPECT_EQ(damage.Mantissa(), 15); // not normalised to 1.5e4
    EXPECT_EQ(damage.Order(), 3);
    try {
        (void)fields.BigNumber("Price");
        ADD_FAILURE() << "accepted a big number without its order";
    } catch (const DataAssetError& error) {
        // A field inside an object is named with its parent in front, so the error leads to the
        // right place in a nested asset.
        EXPECT_STREQ(error.what(), "Data/Armaments/Turret1.json: field 'Price._order': missing");
    }
    // Cost has both its mantissa and its order, so only the additional _extra can make it fail: a
    // big number takes no unknown members.
    EXPECT_THROW((void)fields.BigNumber("Cost"), DataAssetError);
}

TEST(EnemyContent, FaultsMetOnlyInPlayAreFoundAtTheStartWithFileAndField) {
    // The numbers after the type are the weight and the minimum level. The boss opens exactly at
    // level 100, the last level at which the check still accepts it.
    const std::string small = EnemyJson("AsteroidSmall", 1, 1);
    const std::string boss = EnemyJson("BossAsteroid", 1, 100);
    // Each enemy file here can be read on its own; the faults show only when weights and levels
    // are looked at together. An enemy with minimum level 5 fails because one must be open at
    // level 1, and a boss with 200 fails because one must be open by level 100.
    const struct {
        const char* what;
        std::string enemy;
        std::string bossFile; // empty: no Bosses folder at all
        std::string message;
    } cases[] = {
        {"sound content", small, boss, ""},
        {"no Bosses folder", small, "",
         "Data/Enemy/Bosses/: no boss with a weight above 0 opens by level 100"},
        {"no enemy at level 1", EnemyJson("AsteroidSmall", 1, 5), boss,
         "Data/Enemy/Enemy/: no enemy with a weight above 0 opens by level 1"},
        {"only weight 0 at level 1", EnemyJson("AsteroidSmall", 0, 1), boss,
         "Data/Enemy/Enemy/: no enemy with a weight above 0 opens by level 1"},
        {"a boss only after level 100", small, EnemyJson("BossAsteroid", 1, 200),
         "Data/Enemy/Bosses/: no boss with a weight above 0 opens by level 100"},
        {"a drop group of weight 0",
         [&small] {
             // Sets the weight of the first drop to 0 in a copy, leaving small as it was for the
             // other rows. The search text has no spaces, as in what EnemyJson writes; if that
             // layout changes, find fails and replace throws while the table is still being built.
             std::string text = small;
             const std::string drop = "{\"_weight\":1,\"DropGroupType\"";
             text.replace(text.find(drop), drop.size(), "{\"_weight\":0,\"DropGroupType\"");
             return text;
         }(),
         boss, "Data/Enemy/Enemy/small.json: field 'ListDrop': every drop of group First has weight 0"},
    };
    for (const auto& c : cases) {
        // Made anew for each row. The row without a Bosses folder depends on this, since the row
        // before it writes a boss file.
        ContentFolder content;
        content.Write("Data/Enemy/Enemy/small.json", c.enemy);
        if (!c.bossFile.empty()) content.Write("Data/Enemy/Bosses/boss.json", c.bossFile);
        try {
            Idle::Game::Data::CheckEnemyContent();
            // Reached only when the check raised nothing, so the one row that may pass here is the
            // sound one with its empty message.
            EXPECT_EQ(c.message, "") << c.what;
        } catch (const DataAssetError& error) {
            EXPECT_EQ(error.what(), c.message) << c.what;
        }
    }
}

// The content check and the spawner share one reading of the enemies: a second reader under the
// same content root gets the same assets, and only a new root reads the files again.
TEST(EnemyContent, TheEnemyAssetsAreReadOncePerContentRoot) {
    ContentFolder content;
    content.Write("Data/Enemy/Enemy/small.json", EnemyJson("AsteroidSmall", 1, 1));
    const auto first = Idle::Game::Data::SharedEnemyDataFolder("Data/Enemy/Enemy/");
    // The file now says level 7, but the root has not been set again, so the next request must
    // still give the asset read at level 1.
    content.Write("Data/Enemy/Enemy/small.json", EnemyJson("AsteroidSmall", 1, 7));
    const auto again = Idle::Game::Data::SharedEnemyDataFolder("Data/Enemy/Enemy/");
    ASSERT_EQ(again.size(), 1u);
    // Compares addresses and not contents: two equal copies would mean that the file had been read
    // twice.
    EXPECT_EQ(again[0].get(), first[0].get());
    // Setting the root to the path it already has is enough to count as a new root and to drop the
    // shared reading.
    Engine::Resources::SetRoot(Engine::Resources::Root());
    const auto reread = Idle::Game::Data::SharedEnemyDataFolder("Data/Enemy/Enemy/");
    ASSERT_EQ(reread.size(), 1u);
    EXPECT_EQ(reread[0]->MinimumLevel, 7);
    EXPECT_EQ(first[0]->MinimumLevel, 1); // what a user holds stays as it was read
}
