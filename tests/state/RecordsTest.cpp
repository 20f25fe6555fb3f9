/*
 * Checks the records of turrets, catalysts, boosters and watched videos, and the lists that own
 * them. Most tests build a list from its saved form, change it through returned references or by
 * moving the clocks, and compare what GetJsonData writes. Saved times are file times of the wall
 * clock, but running times are held on the monotonic clock, with conversion at loading and at
 * writing. Tests that involve time therefore create a ClockScope first, so that it is in place
 * before the list is built and outlives it.
 */
#include "state/BoosterSaveData.h"
#include "state/GameInfoArmament.h"
#include "state/GameInfoBoosters.h"
#include "state/GameInfoCatalysts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace Idle::Game;
using Engine::DateTime;
using Engine::TimeSpan;

namespace {

const TimeSpan Minute = TimeSpan::FromSeconds(60);
const TimeSpan TwoMinutes = TimeSpan::FromSeconds(120);

// A local clock two hours ahead of UTC, so file times and local times differ.
struct ClockScope {
    // Each clock is declared before the scope that refers to it. Members are destroyed in reverse
    // order, so the scope goes first and never refers to a dead clock.
    Engine::VirtualWallClock clock{DateTime::FromParts(2024, 5, 1, 12), TimeSpan::FromSeconds(7200)};
    Engine::ScopedWallClock scope{clock};
    Engine::VirtualMonotonicClock monotonic;
    Engine::ScopedMonotonicClock monotonicScope{monotonic};
    // Reads the clock at the moment of the call, so the same span gives another file time after an
    // Advance. A negative span gives a time in the past.
    std::int64_t FileTimeIn(TimeSpan span) const { return clock.ToFileTime(clock.Now() + span); }
};

// Turns each record into text such as Turret4:2/0, meaning two upgrades and no modules. One
// comparison then covers order, names and both counters.
std::vector<std::string> Names(const Data::JsonSavedArmaments& data) {
    std::vector<std::string> names;
    for (const auto& item : data.ListItemWeapon)
        names.push_back(item.ArmamentType + ":" + std::to_string(item.UpgradeNumber) + "/" +
                        std::to_string(item.CountModules));
    return names;
}

} // namespace

TEST(ArmamentSavedData, WritesAnnouncePreviousAndCurrentEvenWithoutAChange) {
    ArmamentSavedData record(ArmamentType::Turret3, 4, 2);
    std::vector<std::pair<int, int>> upgrades, modules;
    record.OnChangeUpgradeNumber.Add([&](int p, int c) { upgrades.emplace_back(p, c); });
    record.OnChangeCountModules.Add([&](int p, int c) { modules.emplace_back(p, c); });
    // The second write of 9 changes nothing but still calls the handlers with 9 and 9. A handler
    // that must react only to real changes has to compare the two values itself.
    record.SetUpgradeNumber(9);
    record.SetUpgradeNumber(9);
    record.SetCountModules(3);
    EXPECT_EQ(upgrades, (std::vector<std::pair<int, int>>{{4, 9}, {9, 9}}));
    EXPECT_EQ(modules, (std::vector<std::pair<int, int>>{{2, 3}}));
    EXPECT_EQ(record.Type(), ArmamentType::Turret3);
}

TEST(GameInfoArmament, LoadedModulesAreCountedAndFollowedBeforeAnyOtherHandler) {
    // The used modules are summed while loading: 3 plus 4 is 7, before any record is asked for.
    GameInfoArmament armament({40, {{"Turret1", 5, 3}, {"Turret2", 1, 4}}});
    EXPECT_EQ(armament.Modules.Used(), 7) << "counted before any row exists";
    EXPECT_EQ(armament.Modules.Max(), 40);

    ArmamentSavedData& turret = armament.FindOrCreate(ArmamentType::Turret2);
    // No count of modules can be -1, so a handler that never ran is told apart from one that saw a
    // total.
    int usedSeenByRow = -1;
    // The list's own handler was attached at loading and runs before this one. The row therefore
    // already sees the new total, 3 plus 5, and not the old 7.
    turret.OnChangeCountModules.Add([&](int, int) { usedSeenByRow = armament.Modules.Used(); });
    turret.SetCountModules(5);
    EXPECT_EQ(usedSeenByRow, 8);

    ArmamentSavedData& fresh = armament.FindOrCreate(ArmamentType::Turret9);
    EXPECT_EQ(fresh.UpgradeNumber(), 0);
    // 3, 5 and 2 modules make 10.
    fresh.SetCountModules(2);
    EXPECT_EQ(armament.Modules.Used(), 10) << "a created record is followed too";
    // A second lookup returns the same object, not a copy or another record, so handlers attached
    // to it stay effective.
    EXPECT_EQ(&armament.FindOrCreate(ArmamentType::Turret9), &fresh);
}

TEST(GameInfoArmament, WritesBackRecordsWithAnyCounterAndDuplicatesInOrder) {
    // Covers a duplicate, a name in the wrong letter case and a record with nothing in it.
    GameInfoArmament armament(
        {25, {{"Turret4", 2, 0}, {"Turret4", 7, 0}, {"turret5", 1, 1}, {"Turret6", 0, 0}}});
    EXPECT_EQ(armament.FindOrCreate(ArmamentType::Turret4).UpgradeNumber(), 2) << "the first of two";
    // Looking up a turret creates its record, but an untouched one leaves no trace in the save.
    armament.FindOrCreate(ArmamentType::Turret1);                    // 0 and 0: not written
    armament.FindOrCreate(ArmamentType::Turret2).SetCountModules(1); // 0 upgrades, 1 module: written
    // Six records exist by now. Turret6 and Turret1 have only zeros and are left out, and the
    // other four keep their order, with the loaded ones before the created one.
    const auto data = armament.GetJsonData();
    EXPECT_EQ(data.MaxModules, 25);
    EXPECT_EQ(Names(data),
              (std::vector<std::string>{"Turret4:2/0", "Turret4:7/0", "NULL:1/1", "Turret2:0/1"}))
        << "a name in other letter case reads as NULL and is written back as such";
}

TEST(GameInfoCatalysts, FindsOrCreatesAndWritesOnlyUpgradedOnes) {
    GameInfoCatalysts catalysts({{{"MainDamage", 4}, {"GrolMiner", 0}, {"Nonsense", 2}}});
    EXPECT_EQ(catalysts.FindOrCreate(CatalystType::MainDamage).UpgradeNumber(), 4);
    // This reference points into the list, so the upgrade set through it shows up in GetJsonData.
    CatalystSavedData& tap = catalysts.FindOrCreate(CatalystType::TapDamage);
    EXPECT_EQ(tap.UpgradeNumber(), 0);
    tap.SetUpgradeNumber(1);
    std::vector<std::string> written;
    for (const auto& item : catalysts.GetJsonData().ListItemCatalysts)
        written.push_back(item.CatalystType + ":" + std::to_string(item.UpgradeNumber));
    // The unknown name keeps its upgrade number but is written as NULL. GrolMiner, with no
    // upgrades, is gone.
    EXPECT_EQ(written, (std::vector<std::string>{"MainDamage:4", "NULL:2", "TapDamage:1"}));
}

TEST(BoosterSaveData, MultipliersByType) {
    const std::pair<BoosterType, int> cases[] = {
        {BoosterType::Null, 0},          {BoosterType::AdsCoins, 2},       {BoosterType::DoubleCoins, 2},
        {BoosterType::TripleCoins, 3},   {BoosterType::FourfoldCoins, 4},  {BoosterType::FivefoldCoins, 5},
        {BoosterType::TenfoldCoins, 10}, {static_cast<BoosterType>(7), 0},
    };
    // The end time is left at its default, since the multiplier depends on the type alone. A type
    // without a multiplier gives 0 and so adds nothing to the sum.
    for (const auto& [type, multiplier] : cases)
        EXPECT_EQ(BoosterSaveData(type, {}).Multiplier(), multiplier) << static_cast<int>(type);
}

TEST(GameInfoBoosters, MultipliersAddUpAndDeletingSubtracts) {
    ClockScope time;
    // A loaded booster brings a file time, whereas one passed to Add brings an end on the
    // monotonic clock.
    GameInfoBoosters boosters({{{"TenfoldCoins", time.FileTimeIn(Minute)}}});
    EXPECT_EQ(boosters.Multiplier(), 11);
    boosters.Add(BoosterSaveData(BoosterType::AdsCoins, time.monotonic.Now() + Minute));
    // 1 plus 10 plus 2. Deleting the tenfold booster takes its 10 off again and leaves 3.
    EXPECT_EQ(boosters.Multiplier(), 13);
    // The pointer leads into the list and must not be used after DeleteBooster has removed its
    // booster.
    BoosterSaveData* tenfold = boosters.Find(BoosterType::TenfoldCoins);
    ASSERT_NE(tenfold, nullptr);
    EXPECT_TRUE(boosters.DeleteBooster(*tenfold));
    EXPECT_EQ(boosters.Multiplier(), 3);
    EXPECT_EQ(boosters.Find(BoosterType::TenfoldCoins), nullptr);

    // Has the same type and end time as the booster in the list, yet is not deleted. DeleteBooster
    // goes by the object itself, not by equal values.
    const BoosterSaveData stranger(BoosterType::AdsCoins, time.monotonic.Now() + Minute);
    EXPECT_FALSE(boosters.DeleteBooster(stranger)) << "a booster not in the list changes nothing";
    EXPECT_EQ(boosters.Multiplier(), 3);
    EXPECT_EQ(boosters.ListBoosters().size(), 1U);
}

TEST(GameInfoBoosters, EndedBoostersAreDroppedOnReadAndNotWritten) {
    ClockScope time;
    // Four of the six are dropped at loading: one long ended, one ending right now, and two whose
    // file times lie outside the valid range. An unknown type is kept as long as its time is
    // running.
    GameInfoBoosters boosters({{
        {"DoubleCoins", time.FileTimeIn(-Minute)},
        {"TripleCoins", time.FileTimeIn({})}, // ends exactly now: not running
        {"FivefoldCoins", time.FileTimeIn(TwoMinutes)},
        {"Unknown", time.FileTimeIn(Minute)},
        {"TenfoldCoins", -1},
        {"TenfoldCoins", GameInfoBoosters::MaxFileTime + 1},
    }});
    ASSERT_EQ(boosters.ListBoosters().size(), 2U);
    EXPECT_EQ(boosters.ListBoosters().front().EndTime(), time.monotonic.Now() + TwoMinutes)
        << "the time left of the file time runs on the monotonic clock";
    EXPECT_EQ(boosters.Multiplier(), 6) << "the unknown type adds nothing";

    auto written = boosters.GetJsonData().ListItemBoosters;
    ASSERT_EQ(written.size(), 2U);
    EXPECT_EQ(written[0].BoosterType, "FivefoldCoins");
    // Converting to the monotonic clock and back loses nothing, so the file time is the one
    // loaded.
    EXPECT_EQ(written[0].EndTime, time.FileTimeIn(TwoMinutes));
    EXPECT_EQ(written[1].BoosterType, "NULL");

    // Both clocks move together, as they do in undisturbed play. Now the end is reached exactly,
    // which counts as ended.
    time.clock.Advance(TwoMinutes);
    time.monotonic.Advance(TwoMinutes);
    written = boosters.GetJsonData().ListItemBoosters;
    ASSERT_EQ(written.size(), 0U) << "boosters that ran out while playing are not written";
    EXPECT_EQ(GameInfoBoosters({}).Multiplier(), 1);
}

TEST(GameInfoBoosters, ABoosterRunsOutOnTheMonotonicClockWhateverTheWallClockDoes) {
    ClockScope time;
    GameInfoBoosters boosters({{{"TenfoldCoins", time.FileTimeIn(TwoMinutes)}}});
    // Nothing is added or removed below, so the reference into the list stays valid.
    const BoosterSaveData& booster = boosters.ListBoosters().front();
    time.clock.Advance(-TimeSpan::FromSeconds(3600)); // set back an hour
    time.clock.SetUtcOffset(TimeSpan::FromSeconds(3600)); // and daylight saving ends
    time.monotonic.Advance(Minute);
    ASSERT_TRUE(booster.IsActive());
    // Of 120 seconds 60 have run. The end is written as the changed wall clock's now plus the 60
    // left.
    EXPECT_EQ(boosters.GetJsonData().ListItemBoosters[0].EndTime, time.FileTimeIn(Minute))
        << "saved with the minute it has left, from the wall clock's now";
    // The wall clock is now hours past the end that was loaded, and the booster still runs.
    time.clock.Advance(TimeSpan::FromSeconds(5 * 3600)); // set forward
    EXPECT_TRUE(booster.IsActive());
    time.monotonic.Advance(Minute);
    EXPECT_FALSE(booster.IsActive());
}

namespace {

// The rewarded videos for boosters: at most two an hour in these tests.
const RewardedVideoLimit TwoAnHour{2, TimeSpan::FromSeconds(3600)};

TEST(RewardedVideoLog, TheLimitHoldsUntilTheOldestCountedVideoLeavesThePeriod) {
    ClockScope time;
    RewardedVideoLog videos;
    // Videos are logged even without a limit, so a limit set later counts them at once.
    videos.Add();
    videos.Add();
    EXPECT_TRUE(videos.MayWatch()) << "no limit set: every video may be watched";
    videos.SetLimit(TwoAnHour);
    EXPECT_FALSE(videos.MayWatch());
    EXPECT_EQ(videos.NextAllowed(), time.monotonic.Now() + TimeSpan::FromSeconds(3600));
    time.monotonic.Advance(TimeSpan::FromSeconds(3599));
    EXPECT_FALSE(videos.MayWatch());
    // At exactly 3600 seconds a video no longer counts, and NextAllowed is empty as soon as one
    // may be watched.
    time.monotonic.Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(videos.MayWatch());
    EXPECT_EQ(videos.NextAllowed(), std::nullopt);
    videos.Add();
    videos.Add();
    EXPECT_EQ(videos.NextAllowed(), time.monotonic.Now() + TimeSpan::FromSeconds(3600))
        << "the hour-old ones count no more";
}

TEST(RewardedVideoLog, SavedVideosComeBackAsOldAsTheyWereAndAClockSetBackLengthensNoWait) {
    ClockScope time;
    const std::int64_t now = time.FileTimeIn({});
    const std::int64_t tenMinutes = TimeSpan::FromSeconds(600).Ticks();
    // 144 times ten minutes is 24 hours.
    const std::int64_t day = 144 * tenMinutes;
    struct Case {
        const char* what;
        std::int64_t savedAt;
        std::vector<std::int64_t> watched;
        std::optional<double> wait; // seconds until the next video; none when one may be watched
    };
    // The wait is 3600 seconds less the age of the older counted video: 20 minutes old leaves
    // 2400, 10 minutes old leaves 3000. When the save time lies ahead of now, ages are taken from
    // the save time. A stamp later than its own save counts as just watched, which gives the full
    // 3600.
    const Case cases[] = {
        {"watched 20 and 10 minutes ago", now, {now - 2 * tenMinutes, now - tenMinutes}, 2400},
        {"one has left the hour", now, {now - 7 * tenMinutes, now - tenMinutes}, std::nullopt},
        {"the clock set back a day since the save",
         now + day,
         {now + day - 2 * tenMinutes, now + day - tenMinutes},
         2400},
        {"stamped a day after the save itself", now, {now + day, now}, 3600},
        {"no save time known", 0, {now - tenMinutes, now - tenMinutes}, 3000},
    };
    for (const Case& c : cases) {
        RewardedVideoLog videos(c.watched, now, c.savedAt);
        videos.SetLimit(TwoAnHour);
        const auto next = videos.NextAllowed();
        // Asserted first, so c.wait holds a value whenever next does.
        ASSERT_EQ(next.has_value(), c.wait.has_value()) << c.what;
        if (next) {
            EXPECT_EQ(*next - time.monotonic.Now(), TimeSpan::FromSeconds(*c.wait)) << c.what;
        }
    }

    GameInfoBoosters boosters(Data::JsonSavedBoosters{{}, {now - 2 * tenMinutes, now - 8 * tenMinutes}}, now,
                              now);
    boosters.Videos().SetLimit(TwoAnHour);
    // The video 20 minutes old is now 21 minutes, or 1260 seconds, old. The other was beyond the
    // hour from the start.
    time.monotonic.Advance(Minute);
    time.clock.Advance(-TimeSpan::FromSeconds(3600)); // the wall clock set back during play: no matter
    EXPECT_EQ(boosters.GetJsonData().VideosWatchedAt,
              std::vector<std::int64_t>{time.FileTimeIn(-TimeSpan::FromSeconds(1260))})
        << "written as old as it is, from the wall clock's now; the one beyond the hour is not";
}

} // namespace
