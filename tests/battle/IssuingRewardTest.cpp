/*
 * Checks what a kill pays into the game state: coins, Grols and more room for modules. A test
 * builds a GameInfo from a start document, gives IssuingReward the drops and the level through
 * Init, calls GetReward and reads the state or listens to its events. GetReward goes through the
 * drop groups in order and pays one drop from each, chosen by weight. Init has to come first, as
 * nothing is paid without it, and it may be called again with a new level.
 */
#include "BattleTestSupport.h"

#include "battle/IssuingReward.h"
#include "core/Random.h"
#include "state/GameInfo.h"
#include "state/SaveDocument.h"
#include "state/SavedGame.h"
#include "tests/core/CultureScope.h"

#include <cmath>
#include <set>
#include <stdexcept>
#include <vector>

using Idle::Game::GameInfo;
using Idle::Game::IssuingReward;
using Idle::Game::ScientificNotation;
using Idle::Game::Data::DropFromEnemy;

namespace {

// The amount can be left out where the payout takes no notice of it, as with Module and Grols.
DropFromEnemy Drop(DropGroupType group, RewardType type, int weight, double amount = 0) {
    DropFromEnemy drop;
    drop.DropGroupType = group;
    drop.RewardType = type;
    drop.SetWeight(weight);
    drop.Amount = amount;
    return drop;
}

// A new game's state at a level: highest passed one below it, as in play.
Idle::Game::Data::JsonSavedData Document(int level, int maxPassed = -1) {
    auto document = Idle::Game::SavedGame::CreateStartSavedData();
    // The pair is the highest passed level, then the current one. A negative maxPassed means not
    // given: Document(5) yields 4 and 5, while Document(5, 10) yields 10 and 5.
    document.Level = {maxPassed < 0 ? level - 1 : maxPassed, level};
    return document;
}

// The error as a share of want, so that one limit suits small and large payouts alike. It divides
// by want, which must not be zero.
double Relative(double got, double want) {
    return std::abs(got - want) / want;
}

} // namespace

class Rewards : public ::testing::Test {
protected:
    // The same draws on each run, which matters where every drop has to come up within a fixed
    // number of kills.
    Rewards() { Idle::Random::Seed(11); }
};

TEST_F(Rewards, CoinsFollowTheLevelIncrementallyAndTheBoosterMultiplier) {
    // The rows reach their level directly, by a repeat, from above and in jumps. Only the last
    // level may decide the payout, whatever path led there.
    const struct {
        std::vector<int> initLevels; // Init calls in order; the payout is at the last
        BoosterType booster;         // NULL: none
    } cases[] = {
        {{1}, BoosterType::Null},           {{10}, BoosterType::Null},
        {{10, 10}, BoosterType::Null},      {{10, 9}, BoosterType::Null},
        {{3, 250, 120}, BoosterType::Null}, {{10}, BoosterType::DoubleCoins},
        {{10}, BoosterType::TenfoldCoins},
    };
    for (const auto& c : cases) {
        GameInfo state(Document(c.initLevels.back()));
        // The booster lasts 60 s from now, so it is still running when the reward is paid a moment
        // later.
        if (c.booster != BoosterType::Null)
            state.Boosters().Add(
                {c.booster, Engine::MonotonicClock::Current().Now() + Engine::TimeSpan::FromSeconds(60)});
        // 1 plus the boosters' own multipliers: 1, 3 and 11 here.
        const int multiplier = state.Boosters().Multiplier();
        IssuingReward reward(state);
        const std::vector drops = {Drop(DropGroupType::First, RewardType::Coins, 1, 2.5)};
        for (const int level : c.initLevels) reward.Init(drops, level);
        reward.GetReward(c.initLevels.back());
        // At level 10 with DoubleCoins this is 2.5 * 1.045^10 * 3, about 11.65. The comparison
        // with the whole coin total relies on a new game starting without coins.
        const double want = 2.5 * std::pow(1.045, c.initLevels.back()) * multiplier;
        EXPECT_LT(Relative(ToDouble(state.Coins().Value()), want), 1e-12)
            << c.initLevels.back() << " x" << multiplier;
    }
}

TEST_F(Rewards, EachGroupPaysExactlyOneOfItsDropsInGroupOrder) {
    GameInfo state(Document(1));
    // The drops below are listed with Third in front, so a payout that begins with First shows
    // that the group decides the order and not the place in the list.
    IssuingReward reward(state);
    // Amounts as powers of ten, so that every sum tells which drops were paid.
    reward.Init({Drop(DropGroupType::Third, RewardType::Coins, 1, 100000),
                 Drop(DropGroupType::First, RewardType::Coins, 1, 1),
                 Drop(DropGroupType::First, RewardType::Coins, 1, 10),
                 Drop(DropGroupType::Second, RewardType::Module, 1),
                 Drop(DropGroupType::Second, RewardType::Coins, 1, 1000)},
                0); // level 0: the coin base is 1
    std::vector<double> paid;
    // Turns the running total into single payments: last holds the total before, so a step from 10
    // to 1010 is noted as 1000. The lambda is mutable because last changes with each event.
    state.Coins().OnChange.Add([&paid, last = 0.0](ScientificNotation value) mutable {
        paid.push_back(std::round(ToDouble(value) - last)); // the amounts are whole
        last = ToDouble(value);
    });
    std::set<double> seen;
    for (int kill = 0; kill < 40; ++kill) {
        // paid keeps growing over all kills, so this marks where the payments of the current one
        // begin.
        const std::size_t before = paid.size();
        reward.GetReward(1);
        const std::vector<double> paidThisKill(paid.begin() + static_cast<std::ptrdiff_t>(before),
                                               paid.end());
        // First, then Second unless it drew the module, then Third.
        ASSERT_TRUE(paidThisKill.size() == 2 || paidThisKill.size() == 3) << kill;
        EXPECT_TRUE(paidThisKill.front() == 1 || paidThisKill.front() == 10);
        if (paidThisKill.size() == 3) {
            EXPECT_EQ(paidThisKill[1], 1000);
        }
        EXPECT_EQ(paidThisKill.back(), 100000);
        for (const double amount : paidThisKill) seen.insert(amount);
    }
    // Besides showing that each drop can be drawn, the exact set rules out two payments being
    // merged into one event, such as 11.
    EXPECT_EQ(seen, (std::set<double>{1, 10, 1000, 100000})); // every drop came up
}

TEST_F(Rewards, NothingIsPaidForAnEmptyListOrForModuleAndNullDrops) {
    GameInfo state(Document(5));
    int raised = 0;
    state.Coins().OnChange.Add([&raised](ScientificNotation) { ++raised; });
    state.Grols().OnChange.Add([&raised](ScientificNotation) { ++raised; });
    state.Armament().Modules.OnChange.Add([&raised](int, int) { ++raised; });
    IssuingReward reward(state);
    reward.GetReward(5); // before any Init
    reward.Init({}, 5);
    reward.GetReward(5);
    // The second drop has an amount of 7 but the type NULL. The type decides, so the amount must
    // not be paid.
    reward.Init({Drop(DropGroupType::First, RewardType::Module, 1),
                 Drop(DropGroupType::Second, RewardType::Null, 1, 7)},
                5);
    reward.GetReward(5);
    EXPECT_EQ(raised, 0);
}

TEST_F(Rewards, GrolsGrowByTheHundredIgnoreTheAmountAndWidenTheModuleRoom) {
    // The payout is 20 * 1.15^(level / 100) with whole-number division: 199 is one step and gives
    // 23, 200 is two steps and gives 26.45.
    const struct {
        int level;
        double grols;
    } cases[] = {{1, 20}, {99, 20}, {100, 23}, {199, 23}, {200, 26.45}, {1000, 20 * std::pow(1.15, 10)}};
    for (const auto& c : cases) {
        GameInfo state(Document(c.level));
        IssuingReward reward(state);
        reward.Init({Drop(DropGroupType::Fifth, RewardType::Grols, 1, 12345)}, c.level);
        reward.GetReward(c.level);
        EXPECT_LT(Relative(ToDouble(state.Grols().Value()), c.grols), 1e-12) << c.level;
        // The room starts at 25 and one Grols payout adds 15. The amount of 12345 shows up in
        // neither result.
        EXPECT_EQ(state.Armament().Modules.Max(), 25 + 15) << c.level;
    }
}

// Regression: the room grew past what the save reader takes, and the next start began a new game.
TEST_F(Rewards, ModuleRoomStopsAtTheSavesLimitAndTheSaveStillReads) {
    constexpr int Limit = Idle::Game::Data::SaveDocumentLimits::MaxModules;
    auto document = Document(5);
    // With only 10 places left, the first payout of 15 would already go past the limit. It has to
    // stop there, and the two that follow must not move it.
    document.Armament.MaxModules = Limit - 10;
    GameInfo state(document);
    IssuingReward reward(state);
    reward.Init({Drop(DropGroupType::First, RewardType::Grols, 1)}, 5);
    for (int kill = 0; kill < 3; ++kill) reward.GetReward(5);
    EXPECT_EQ(state.Armament().Modules.Max(), Limit);
    const auto saved = Idle::Game::Data::FromJsonText<Idle::Game::Data::JsonSavedData>(
        Idle::Game::Data::ToJsonText(state.GetJsonData()));
    // An empty result would mean that the reader refused the text the game itself had just
    // written.
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Armament.MaxModules, Limit);
}

TEST_F(Rewards, ModuleRoomStaysWhenTheRecordStandsBelowItsHighestPassedLevel) {
    GameInfo state(Document(5, 10)); // passed 10, playing 5: an old save
    IssuingReward reward(state);
    reward.Init({Drop(DropGroupType::First, RewardType::Grols, 1)}, 5);
    reward.GetReward(5);
    EXPECT_EQ(ToDouble(state.Grols().Value()), 20);
    // The Grols are paid as usual, but level 5 is not above the highest passed level 10, so the 15
    // additional places are not given.
    EXPECT_EQ(state.Armament().Modules.Max(), 25);
}

TEST_F(Rewards, AGroupOfZeroWeightsStopsThePayoutAfterTheGroupsBeforeIt) {
    GameInfo state(Document(1));
    IssuingReward reward(state);
    // The only drop of group First has weight 0, so a draw by weight finds nothing to choose. It
    // sits between group NULL, which is paid before it, and Second, which comes after.
    reward.Init({Drop(DropGroupType::Second, RewardType::Coins, 1, 1),
                 Drop(DropGroupType::First, RewardType::Coins, 0, 1),
                 Drop(DropGroupType::Null, RewardType::Grols, 1)},
                1);
    try {
        // The error comes partway through the payout, and what earlier groups have paid is not
        // taken back.
        reward.GetReward(1);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "IList could not return value");
    }
    EXPECT_EQ(ToDouble(state.Grols().Value()), 20); // group NULL comes first
    EXPECT_TRUE(state.Coins().Value().IsZero());    // group Second never came
}

TEST_F(Rewards, CoinPayoutsAreWholeInACultureWithADecimalComma) {
    const CultureScope german("de-DE");
    GameInfo state(Document(7));
    IssuingReward reward(state);
    reward.Init({Drop(DropGroupType::First, RewardType::Coins, 1, 2)}, 7);
    reward.GetReward(7);
    const double coins = ToDouble(state.Coins().Value());
    EXPECT_EQ(coins, std::floor(coins));
    // 2 * 1.045^7 is about 2.72, and the only whole number within 0.5 of it is 3.
    EXPECT_LE(std::abs(coins - 2 * std::pow(1.045, 7)), 0.5) << coins;
}
