/*
 * Runs the whole game state against a stored preferences entry on clocks that the tests move by
 * hand. A test stores a document of its own or plays on a GameInfo, saves, and then compares the
 * deciphered text on disk or a second GameInfo built from the same store. Building a GameInfo
 * reads the store, so whatever it should find there has to be stored first. Expected dates come
 * from the same clock, which moves only when advanced, so whole documents can be compared as text.
 */
#include "state/GameInfo.h"
#include "state/SaveDocument.h"
#include "state/SaveLoadPreferences.h"

#include "tests/state/StateFixture.h"
#include "tests/support/Amounts.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>

using namespace Idle::Game;
using Data::JsonSavedData;
using Engine::TimeSpan;

namespace {

// Longer than the hour that passes in the test of boosters ending while away, so a booster of this
// length is still running there.
const TimeSpan TwoHours = TimeSpan::FromSeconds(7200);

// Every turret, catalyst and booster in use, as a long game would have them.
void Play(GameInfo& game) {
    // The upgrade numbers run from 37 to 925, so no turret is left out of the save as untouched.
    // The modules cycle through 1, 2 and 0: eight full cycles make 24 and turret 25 adds one,
    // which is exactly the 25 modules a new game allows.
    for (int n = 1; n <= 25; ++n) {
        auto& turret = game.Armament().FindOrCreate(static_cast<ArmamentType>(n));
        turret.SetUpgradeNumber(n * 37);
        turret.SetCountModules(n % 3);
    }
    // Starts at 1 because a catalyst with upgrade number 0 is not written.
    for (int n = 1; n <= 4; ++n)
        game.Catalysts().FindOrCreate(static_cast<CatalystType>(n)).SetUpgradeNumber(n);
    // End times of boosters lie on the monotonic clock, not the wall clock. Only the saved
    // document holds them as file times.
    const auto now = Engine::MonotonicClock::Current().Now();
    for (const auto type :
         {BoosterType::AdsCoins, BoosterType::DoubleCoins, BoosterType::TripleCoins,
          BoosterType::FourfoldCoins, BoosterType::FivefoldCoins, BoosterType::TenfoldCoins})
        game.Boosters().Add(BoosterSaveData(type, now + TwoHours));
    // An amount far beyond any 64-bit integer, so the save must carry mantissa and order
    // separately.
    game.Coins().Add(ScientificNotation(1.2345, 45));
    game.Grols().Add(777);
    game.Level().SetCurrentLevel(1234);
    (void)game.Gems().TrySpend(50);
}

// Lists the keys in the order of the text. This needs ordered_json, since plain nlohmann::json
// sorts its keys by name and would hide a wrong order.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

using Names = std::vector<std::string>;

} // namespace

class GameInfoTest : public StateFixture {
protected:
    // Reads the stored text with the game's own parser. The result is empty when that text cannot
    // be read, so check it before use.
    std::optional<JsonSavedData> Stored() const {
        return Data::FromJsonText<JsonSavedData>(LocalTextOnDisk().value_or(""));
    }
};

TEST_F(GameInfoTest, AnEmptyStoreGivesTheStateOfANewGame) {
    const GameInfo game;
    EXPECT_EQ(game.Level().CurrentLevel(), 1);
    EXPECT_EQ(game.Level().MaxPassedLevel(), 0);
    EXPECT_TRUE(game.Coins().Value().IsZero());
    EXPECT_TRUE(game.Grols().Value().IsZero());
    EXPECT_EQ(game.Gems().Value(), 250);
    EXPECT_EQ(game.Armament().Modules.Max(), 25);
    EXPECT_EQ(game.Armament().Modules.Used(), 0);
    // The multiplier is 1 plus the sum of the running boosters, so with none running it is 1 and
    // leaves an amount as it is.
    EXPECT_EQ(game.Boosters().Multiplier(), 1);
    EXPECT_TRUE(game.Boosters().ListBoosters().empty());
    EXPECT_TRUE(game.Armament().GetJsonData().ListItemWeapon.empty());
    EXPECT_TRUE(game.Catalysts().GetJsonData().ListItemCatalysts.empty());
}

TEST_F(GameInfoTest, TheStartDocumentIsWrittenAndReadBack) {
    // Used for both Run and Total, which are equally empty in a new game. Fields holding a double
    // are written as 0.0 and integers as 0, and the text comparison tells them apart.
    const std::string Counts = R"({"TimePlayed":0.0,"Taps":0,"Kills":0,"BossesBeaten":0,"HighestLevel":0,"CoinsEarned":{"Mantissa":0.0,"Order":0},"GrolsEarned":{"Mantissa":0.0,"Order":0},"VideosWatched":0,"OfflineTimeCollected":0.0})";
    GameInfo game;
    ASSERT_TRUE(game.SaveData());
    // Creation, save and credit dates are all the same Now(), because the clock does not move
    // between loading and saving.
    const std::string expected =
        R"({"DateCreated":)" + std::to_string(Now()) + R"(,"DateSaved":)" + std::to_string(Now()) +
        R"(,"Level":{"MaxPassedLevel":0,"CurrentLevel":1},)"
        R"("Coins":{"Mantissa":0.0,"Order":0},"Grols":{"Mantissa":0.0,"Order":0},)"
        R"("Gems":250,"Armament":{"MaxModules":25,"ListItemWeapon":[]},)"
        R"("Catalysts":{"ListItemCatalysts":[]},"Boosters":{"ListItemBoosters":[]},)"
        R"("Cores":0,"Relaunches":0,"RunHighestLevel":1,"Statistics":{"Run":)" + Counts + R"(,"Total":)" + Counts +
        R"(},"Achievements":[],)"
        R"("CreditedUntil":)" + std::to_string(Now()) + "}";
    // Compares an optional with a string, so a missing entry fails the expectation instead of
    // being dereferenced.
    EXPECT_EQ(LocalTextOnDisk(), expected);

    const GameInfo again;
    EXPECT_EQ(again.Level().CurrentLevel(), 1);
    EXPECT_EQ(again.Level().MaxPassedLevel(), 0);
    EXPECT_EQ(again.Gems().Value(), 250);
    EXPECT_EQ(again.Armament().Modules.Max(), 25);
}

TEST_F(GameInfoTest, SavingWithoutPlayChangesOnlyWhatTheStateNormalises) {
    // File times count ten million ticks to the second, so this is 500 seconds ago.
    const std::int64_t past = Now() - 5'000'000'000;
    JsonSavedData document;
    document.DateCreated = past;
    document.DateSaved = past + 1;
    // Both levels are below what the state accepts. They come back as 0 passed and level 1.
    document.Level = {-4, 0};
    document.Coins = {1500, 2};
    document.Grols = {0.5, 0};
    document.Gems = 12;
    // Turret3 has neither upgrades nor modules and is dropped by the save. Turret4 stays for its
    // two modules alone.
    document.Armament = {30, {{"Turret2", 3, 1}, {"Turret3", 0, 0}, {"Turret4", 0, 2}}};
    document.Catalysts.ListItemCatalysts = {{"TapDamage", 0}, {"CoinMiner", 5}};
    // TripleCoins ended a minute ago and AdsCoins has a minute to go.
    document.Boosters.ListItemBoosters = {{"TripleCoins", Now() - 600'000'000},
                                          {"AdsCoins", Now() + 600'000'000}};
    ASSERT_TRUE(SaveLoadPreferences::SavingData(Key, Data::ToJsonText(document)));

    clock.Advance(TimeSpan::FromSeconds(1));
    GameInfo game;
    EXPECT_EQ(game.Armament().Modules.Used(), 3);
    // 1 plus the 2 of AdsCoins. The ended TripleCoins would have made it 6.
    EXPECT_EQ(game.Boosters().Multiplier(), 3);
    ASSERT_TRUE(game.SaveData());

    JsonSavedData expected = document;
    expected.DateSaved = Now();
    expected.Level = {0, 1};
    // The expected amounts go through the same normalising constructor as the state's, so the text
    // matches to the last digit.
    const ScientificNotation coins(1500, 2), grols(0.5, 0);
    expected.Coins = {coins.Mantissa(), coins.Order()};
    expected.Grols = {grols.Mantissa(), grols.Order()};
    // Pins the result independently of that constructor's use above: 1500 at order 2 is 150000,
    // which is 1.5 at order 5.
    EXPECT_EQ(expected.Coins.Order, 5);
    expected.Armament.ListItemWeapon = {{"Turret2", 3, 1}, {"Turret4", 0, 2}};
    expected.Catalysts.ListItemCatalysts = {{"CoinMiner", 5}};
    // Now() has moved on by one second, or 10000000 ticks, since the document was made. Taking
    // that off gives the original end time, which must survive loading and saving unchanged.
    expected.Boosters.ListItemBoosters = {{"AdsCoins", Now() - 10'000'000 + 600'000'000}};
    expected.RunHighestLevel = 1; // read as the current level
    expected.CreditedUntil = Now(); // a document without a credit starts it at load
    EXPECT_EQ(LocalTextOnDisk(), Data::ToJsonText(expected));
}

TEST_F(GameInfoTest, ALaterVersionsKeysAndTheRelaunchKeysSurviveASave) {
    JsonSavedData document = SavedGame::CreateStartSavedData();
    document.Level = {449, 450};
    document.Cores = {40, 0};
    document.Relaunches = 2;
    document.Statistics.Total.Kills = 5000;
    document.Achievements = {"FirstKill"};
    std::string text = Data::ToJsonText(document);
    // Inserts before the last character, the closing brace, so the new key lands at the top level
    // of the document.
    text.insert(text.size() - 1, R"(,"Later":{"Stars":3})");
    // The pattern is 18 characters long, and the replacement adds an unknown key inside Level. If
    // the text were ever written differently, find would return npos and replace would throw.
    text.replace(text.find(R"("CurrentLevel":450)"), 18, R"("CurrentLevel":450,"Floor":2)");
    ASSERT_TRUE(SaveLoadPreferences::SavingData(Key, text));

    GameInfo game;
    EXPECT_EQ(Idle::Test::Whole(game.Career().Cores()), 40);
    EXPECT_EQ(game.Career().RunHighestLevel(game.Level().CurrentLevel()), 450) << "read as the current level";
    ASSERT_TRUE(game.SaveData());
    const auto written = nlohmann::json::parse(*LocalTextOnDisk());
    EXPECT_EQ(written["Later"]["Stars"], 3);
    EXPECT_EQ(written["Level"]["Floor"], 2);
    EXPECT_EQ(written["RunHighestLevel"], 450);
    EXPECT_EQ(written["Relaunches"], 2);
    EXPECT_EQ(written["Statistics"]["Total"]["Kills"], 5000);
    EXPECT_EQ(written["Achievements"], nlohmann::json::parse(R"(["FirstKill"])"));
}

TEST_F(GameInfoTest, DateCreatedSurvivesEverySaveWhileDateSavedMovesOn) {
    GameInfo first;
    ASSERT_TRUE(first.SaveData());
    const std::int64_t created = Now();
    // Each pass loads a new GameInfo from the previous save, so the gems climb from 250 to 251,
    // 252 and 253 only if every save is read back.
    for (int save = 0; save < 3; ++save) {
        clock.Advance(TimeSpan::FromSeconds(90));
        GameInfo game;
        game.Gems().Add(1);
        ASSERT_TRUE(game.SaveData());
        const auto stored = Stored();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->DateCreated, created);
        EXPECT_EQ(stored->DateSaved, Now());
        EXPECT_EQ(stored->Gems, 251 + save);
        EXPECT_EQ(GameInfo().Gems().Value(), 251 + save);
    }
}

TEST_F(GameInfoTest, BoostersThatEndedWhileAwayAreGoneFromTheNextSave) {
    {
        // The block ends this game before the clock moves, so the next one knows only what was
        // saved.
        GameInfo game;
        game.Boosters().Add(BoosterSaveData(BoosterType::TenfoldCoins, monotonic.Now() + TwoHours));
        game.Boosters().Add(BoosterSaveData(BoosterType::AdsCoins, monotonic.Now() + TimeSpan::FromSeconds(600)));
        ASSERT_TRUE(game.SaveData());
    }
    clock.Advance(TimeSpan::FromSeconds(3600));
    GameInfo game;
    // After an hour AdsCoins, good for ten minutes, has ended. TenfoldCoins has an hour left and
    // gives 1 plus 10.
    EXPECT_EQ(game.Boosters().Multiplier(), 11);
    ASSERT_TRUE(game.Collect({}, {}, 0)); // the hour away paid: the ended booster is not kept for it
    // The save above held both boosters, and nothing but Collect has run on the new game since.
    // One booster here therefore shows that Collect saves by itself.
    const auto stored = Stored();
    ASSERT_EQ(stored->Boosters.ListItemBoosters.size(), 1U);
    EXPECT_EQ(stored->Boosters.ListItemBoosters[0].BoosterType, "TenfoldCoins");
}

TEST_F(GameInfoTest, SaveDataAlsoCommitsThePlainTextToTheCloud) {
    ASSERT_TRUE(SignIn());
    // The saved game is checked after signing in and before the first save. Posted work runs only
    // when frames do, so the queue is drained here and again after SaveData.
    SavedGame().CheckSaved(nullptr);
    frames.RunUntilIdle();
    GameInfo game;
    Play(game);
    ASSERT_TRUE(game.SaveData());
    frames.RunUntilIdle();
    // The cloud gets the document as plain text, while the local entry has to be deciphered for
    // the comparison.
    EXPECT_EQ(Text(CloudGame()->bytes), LocalTextOnDisk());
}

// The README's manual check, run for real: the entry of prefs.json deciphered by the openssl tool
// with the key derived from the content's cipher settings is the document, keys in order.
TEST_F(GameInfoTest, TheStoredEntryDeciphersWithTheOpensslTool) {
    if (std::system("command -v openssl >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "the openssl command-line tool is missing (Debian package openssl)";
    GameInfo game;
    Play(game);
    ASSERT_TRUE(game.SaveData());

    // The preferences file is a JSON object with the ciphered entry as base64 text under Key.
    const auto prefsFile = nlohmann::json::parse(ReadText(prefs->File()));
    const auto entry = temp.Write("entry.b64", prefsFile.at(Key).get<std::string>());
    const CipherSettings settings = LoadCipherSettings(ContentDir() / CipherSettings::RelativePath);
    // Values reach the shell as variables only, never as command text.
    ::setenv("IDLE_PASS", settings.password.c_str(), 1);
    ::setenv("IDLE_SALT", settings.SaltKey.c_str(), 1);
    ::setenv("IDLE_IV", settings.VIKey.c_str(), 1);
    ::setenv("IDLE_KEY_BYTES", std::to_string(settings.KeyLength / 8).c_str(), 1);
    ::setenv("IDLE_CIPHER", ("aes-" + std::to_string(settings.KeyLength) + "-cbc").c_str(), 1);
    ::setenv("IDLE_ENTRY", entry.c_str(), 1);
    // Derives the key with PBKDF2 over SHA1 in 1000 rounds and turns key and IV into hex, the form
    // -K and -iv take. The IV is the setting's bytes as they stand. With -nopad openssl leaves the
    // padding in place, and the last tr removes the zero bytes that fill up the final block.
    const char* command =
        R"(KEY=$(openssl kdf -binary -keylen "$IDLE_KEY_BYTES" -kdfopt digest:SHA1 -kdfopt "pass:$IDLE_PASS" )"
        R"(-kdfopt "salt:$IDLE_SALT" -kdfopt iter:1000 PBKDF2 | od -An -tx1 | tr -d ' \n') && )"
        R"(IV=$(printf '%s' "$IDLE_IV" | od -An -tx1 | tr -d ' \n') && )"
        R"(openssl enc -d -"$IDLE_CIPHER" -nopad -K "$KEY" -iv "$IV" -base64 -A -in "$IDLE_ENTRY" | tr -d '\000')";
    FILE* pipe = ::popen(command, "r");
    ASSERT_NE(pipe, nullptr);
    std::string plain;
    char buffer[4096];
    // Appends by count, as fread does not end the buffer with a zero. The loop joins outputs
    // longer than 4096 bytes.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) plain.append(buffer, n);
    ASSERT_EQ(::pclose(pipe), 0) << plain;

    EXPECT_EQ(plain, LocalTextOnDisk());
    const auto document = nlohmann::ordered_json::parse(plain);
    EXPECT_EQ(Keys(document), (Names{"DateCreated", "DateSaved", "Level", "Coins", "Grols", "Gems",
                                     "Armament", "Catalysts", "Boosters", "Cores", "Relaunches", "RunHighestLevel",
                                     "Statistics", "Achievements", "CreditedUntil"}));
    EXPECT_EQ(Keys(document["Level"]), (Names{"MaxPassedLevel", "CurrentLevel"}));
    EXPECT_EQ(Keys(document["Coins"]), (Names{"Mantissa", "Order"}));
    EXPECT_EQ(Keys(document["Grols"]), (Names{"Mantissa", "Order"}));
    EXPECT_EQ(Keys(document["Armament"]), (Names{"MaxModules", "ListItemWeapon"}));
    EXPECT_EQ(Keys(document["Catalysts"]), (Names{"ListItemCatalysts"}));
    // No video was watched, so VideosWatchedAt is absent here.
    EXPECT_EQ(Keys(document["Boosters"]), (Names{"ListItemBoosters"}));
    // All 25 are written, including every third turret without modules, because each has upgrades.
    ASSERT_EQ(document["Armament"]["ListItemWeapon"].size(), 25U);
    ASSERT_EQ(document["Catalysts"]["ListItemCatalysts"].size(), 4U);
    ASSERT_EQ(document["Boosters"]["ListItemBoosters"].size(), 6U);
    EXPECT_EQ(Keys(document["Armament"]["ListItemWeapon"][24]),
              (Names{"ArmamentType", "UpgradeNumber", "CountModules"}));
    // Records are written in the order they were created, so index 24 is the last turret Play
    // made.
    EXPECT_EQ(document["Armament"]["ListItemWeapon"][24]["ArmamentType"], "Turret25");
    EXPECT_EQ(Keys(document["Catalysts"]["ListItemCatalysts"][0]), (Names{"CatalystType", "UpgradeNumber"}));
    EXPECT_EQ(Keys(document["Boosters"]["ListItemBoosters"][5]), (Names{"BoosterType", "EndTime"}));
    EXPECT_EQ(document["Boosters"]["ListItemBoosters"][5]["BoosterType"], "TenfoldCoins");
}
