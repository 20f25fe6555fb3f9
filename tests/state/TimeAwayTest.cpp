/*
 * Exercises what a game is paid for the time it was closed, with the clocks moved by hand between
 * runs. A run is a GameInfo built from a saved document: it measures the time since CreditedUntil,
 * offers it as a pending absence, and Collect pays that and saves the credit moved up to now.
 * Tests with several runs hand state on through the local save, so a run starts from what the one
 * before wrote.
 */
#include "state/GameInfo.h"
#include "state/SaveDocument.h"

#include "tests/state/StateFixture.h"

using namespace Idle::Game;
using Data::JsonSavedData;
using Engine::TimeSpan;

namespace {

constexpr double Hour = 3600;

TimeSpan Hours(double hours) {
    return TimeSpan::FromSeconds(hours * Hour);
}

} // namespace

// The game is left on a virtual clock and started again with what it saved, as a player would.
class TimeAwayTest : public StateFixture {
protected:
    // A game saved now with a credit (and boosters running for the given hours).
    JsonSavedData Left(std::vector<std::pair<const char*, double>> boosters = {}) const {
        JsonSavedData document = SavedGame::CreateStartSavedData();
        document.CreditedUntil = Now();
        // Ends are stored as absolute wall-clock ticks, so negative hours make a booster that was
        // already over when the game was saved.
        for (const auto& [type, hours] : boosters)
            document.Boosters.ListItemBoosters.push_back({type, Now() + Hours(hours).Ticks()});
        return document;
    }
    // The local save as the disk holds it.
    JsonSavedData Stored() const {
        auto document = Data::FromJsonText<JsonSavedData>(LocalTextOnDisk().value_or(""));
        // Throws because gtest's ASSERT macros can't be used in a function that returns a value;
        // the exception still fails the test.
        if (!document) throw std::runtime_error("no save");
        return *document;
    }
    // Starts the game from its save and collects what the absence pays (nothing: amounts are the
    // battle's); returns the hours counted, 0 without an absence.
    double StartAndCollect() {
        GameInfo game(Stored());
        // Taken as a copy, since Collect clears the pending absence and its hours are read
        // afterwards.
        const auto absence = game.PendingAbsence();
        if (!absence) {
            // Saving without an absence matters too: the next run then reads what this one wrote,
            // including a credit that must not have moved back.
            EXPECT_TRUE(game.SaveData());
            return 0;
        }
        EXPECT_TRUE(game.Collect({}, {}, 0));
        return absence->countedSeconds / Hour;
    }
};

TEST_F(TimeAwayTest, AnAbsencePaysUpToEightHoursWithTheBoostersThatRanInIt) {
    const struct {
        double away;
        double counted;
        double tenfold; // hours of the 2-hour booster inside the counted part
    } cases[] = {{1, 1, 1}, {8, 8, 2}, {7 * 24, 8, 2}, {0.5 / 60, 0, 0}};
    for (const auto& c : cases) {
        // AdsCoins ended six minutes before the save, so it must not appear. TenfoldCoins runs for
        // two hours: one hour away holds one of them, while a week is cut to eight hours and holds
        // both.
        const JsonSavedData left = Left({{"TenfoldCoins", 2}, {"AdsCoins", -0.1}});
        // The load time is passed in and the clock stays put, so every row measures from the same
        // credit.
        const GameInfo game(left, Now() + Hours(c.away).Ticks());
        const auto& absence = game.PendingAbsence();
        if (c.counted == 0) {
            EXPECT_FALSE(absence) << "under a minute shows nothing";
            continue;
        }
        ASSERT_TRUE(absence) << c.away;
        EXPECT_DOUBLE_EQ(absence->awaySeconds, c.away * Hour);
        EXPECT_DOUBLE_EQ(absence->countedSeconds, c.counted * Hour);
        ASSERT_EQ(absence->boosters.size(), 1U) << "the booster that had ended before is left out";
        EXPECT_EQ(absence->boosters[0].multiplier, 10);
        EXPECT_DOUBLE_EQ(absence->boosters[0].seconds, c.tenfold * Hour);
    }
}

TEST_F(TimeAwayTest, ADocumentWithoutACreditStartsItAtLoadAndPaysNothingThen) {
    JsonSavedData old = SavedGame::CreateStartSavedData();
    // A save five hours old would pay five hours if its date stood in for the missing credit.
    old.DateSaved = Now() - Hours(5).Ticks();
    const GameInfo game(old);
    EXPECT_FALSE(game.PendingAbsence());
    EXPECT_EQ(game.GetJsonData().CreditedUntil, Now());
}

// With the credit at T, the runs are at T-1, T and T+2 hours. The first two pay nothing and leave
// the credit at T, so the last pays exactly two hours.
TEST_F(TimeAwayTest, AClockSetBackGivesNothingAndTheCreditIsNotGivenAgainWhenItReturns) {
    ASSERT_TRUE(SavedGame().Save(*std::make_unique<JsonSavedData>(Left()), false));
    const std::int64_t credit = Now();
    clock.Advance(-Hours(1));
    EXPECT_EQ(StartAndCollect(), 0);
    EXPECT_EQ(Stored().CreditedUntil, credit) << "the credit never goes back";
    clock.Advance(Hours(1));
    EXPECT_EQ(StartAndCollect(), 0);
    clock.Advance(Hours(2));
    EXPECT_EQ(StartAndCollect(), 2);
}

// Runs at T+8 and T+16 hours pay eight each and leave the credit at T+16. Back at T, and then at
// T+15, the clock is still behind it; at T+18 two hours are due.
TEST_F(TimeAwayTest, AClockSetForwardGivesAtMostOneCapEachTimeAndNothingOnTheWayBack) {
    JsonSavedData left = Left();
    ASSERT_TRUE(SavedGame().Save(left, false));
    clock.Advance(Hours(8));
    EXPECT_EQ(StartAndCollect(), 8);
    clock.Advance(Hours(8));
    EXPECT_EQ(StartAndCollect(), 8);
    clock.Advance(-Hours(16)); // back to the true time
    EXPECT_EQ(StartAndCollect(), 0);
    clock.Advance(Hours(15));
    EXPECT_EQ(StartAndCollect(), 0) << "not until the clock passes the credit again";
    clock.Advance(Hours(3));
    EXPECT_EQ(StartAndCollect(), 2);
}

TEST_F(TimeAwayTest, AGameKilledBeforeCollectingFindsTheSameAbsenceAndCollectingSavesOnce) {
    JsonSavedData left = Left();
    left.Coins = {1, 2};
    const std::int64_t credit = left.CreditedUntil;
    ASSERT_TRUE(SavedGame().Save(left, false));
    clock.Advance(Hours(3));
    {
        GameInfo game(Stored());
        ASSERT_TRUE(game.PendingAbsence());
        Pass(TimeSpan::FromSeconds(40));
        game.Autosave(40); // the window is still up
        prefs->WaitForBackgroundSave();
        // Saving while the absence is pending must keep the old credit, or a kill at this point
        // would lose the pay.
        EXPECT_EQ(Stored().CreditedUntil, credit);
    } // killed: nothing more is written
    GameInfo game(Stored());
    ASSERT_TRUE(game.PendingAbsence());
    // The absence is measured anew from the unchanged credit, so it also takes in the 40 seconds
    // the window was up: 10840 in all.
    EXPECT_DOUBLE_EQ(game.PendingAbsence()->awaySeconds, 3 * Hour + 40);
    ASSERT_TRUE(game.Collect(ScientificNotation(50), ScientificNotation(7), 15));
    EXPECT_FALSE(game.PendingAbsence());
    EXPECT_FALSE(game.Collect(ScientificNotation(50), {}, 0)) << "paid once";
    const JsonSavedData stored = Stored();
    EXPECT_EQ(stored.CreditedUntil, Now());
    // Coins were 1 x 10^2, and the 50 collected make 150, held as 1.5 x 10^2.
    EXPECT_EQ(stored.Coins.Mantissa, 1.5);
    EXPECT_EQ(stored.Coins.Order, 2);
    EXPECT_EQ(stored.Grols.Mantissa, 7);
    EXPECT_EQ(stored.Armament.MaxModules, 25 + 15);
    EXPECT_FALSE(GameInfo(stored).PendingAbsence());
}

TEST_F(TimeAwayTest, ABoosterNeverHasMoreTimeLeftAtLoadThanWhenItWasSaved) {
    const JsonSavedData left = Left({{"DoubleCoins", 0.25}});
    clock.Advance(-Hours(1)); // set back between two runs
    const GameInfo game(left);
    const auto& booster = game.Boosters().ListBoosters().front();
    // By the wall clock set back an hour, 1.25 hours would seem to remain; the limit is the
    // quarter hour left at the save. The end is compared on the monotonic clock, which the setback
    // doesn't touch.
    EXPECT_EQ(booster.EndTime() - monotonic.Now(), Hours(0.25));
}

TEST_F(TimeAwayTest, TheCreditIsReadAndWrittenAsAnOptionalKey) {
    JsonSavedData document = Left();
    const auto text = Data::ToJsonText(document);
    EXPECT_NE(text.find("\"CreditedUntil\":" + std::to_string(document.CreditedUntil)), std::string::npos);
    EXPECT_EQ(Data::FromJsonText<JsonSavedData>(text)->CreditedUntil, document.CreditedUntil);
    EXPECT_EQ(Data::FromJsonText<JsonSavedData>("{}")->CreditedUntil, 0) << "absent: none yet";
    // A negative credit makes the whole document unreadable; it isn't treated as absent.
    EXPECT_FALSE(Data::FromJsonText<JsonSavedData>(R"({"CreditedUntil":-1})"));
}

// A booster that ran in the absence and ended before the return was dropped from the next save, so
// a game killed before collecting lost its booster time.
TEST_F(TimeAwayTest, ABoosterThatEndedWhileAwayIsSavedWithTheAbsenceUntilItIsPaid) {
    ASSERT_TRUE(SavedGame().Save(*std::make_unique<JsonSavedData>(Left({{"TenfoldCoins", 1}})), false));
    clock.Advance(Hours(3));
    {
        GameInfo game(Stored());
        EXPECT_EQ(game.Boosters().Multiplier(), 1) << "it has ended";
        // This run saves without collecting. The one-hour booster is long over after three hours,
        // yet must stay in the save for the next run to count its 3600 seconds.
        ASSERT_TRUE(game.SaveData());
    }
    GameInfo again(Stored());
    ASSERT_TRUE(again.PendingAbsence());
    ASSERT_EQ(again.PendingAbsence()->boosters.size(), 1U);
    EXPECT_DOUBLE_EQ(again.PendingAbsence()->boosters[0].seconds, Hour);
    ASSERT_TRUE(again.Collect({}, {}, 0));
    // Once the absence is paid, the ended booster has no further use and leaves the save.
    EXPECT_TRUE(Stored().Boosters.ListItemBoosters.empty());
}
