// What the game tells a player about purchases: what the next one adds, which windows hold
// something affordable, how many "Max" buys, and when the tap catalyst is offered.

#include "tests/upgrades/UpgradesFixture.h"

#include "content/GameWindows.h"
#include "content/BoosterContent.h"
#include "content/Hud.h"
#include "services/Localization.h"
#include "ui/BossCountdown.h"
#include "upgrades/CoinMultiplierDisplay.h"
#include "upgrades/ItemArmament.h"
#include "upgrades/Multiplier.h"
#include "upgrades/RowText.h"

#include <gtest/gtest.h>

namespace {

using Idle::Game::ScientificNotation;
namespace GameUI = Idle::Game::UI;


// Relies on a hidden badge being out of Find's reach; a badge that stayed findable while hidden
// would count as shown.
bool BadgeShown(const std::string& barButton) {
    return Engine::GameObject::Find(barButton + " Badge") != nullptr;
}

class Guidance : public UpgradesTest {
protected:
    static std::string Gain(int turret) { return TextOf(Turret(turret).fields._tmpGain); }
    // A row without a mark object counts as unmarked.
    static bool Marked(int turret) {
        const Engine::GameObject* mark = Turret(turret).fields._bestMark.Get();
        return mark && mark->ActiveSelf();
    }
};

TEST_F(Guidance, ATurretRowShowsWhatItsNextPurchaseAddsForTheChosenQuantityAndBoost) {
    // The gain is rounded for display: 1 x 1.5 x 1.1 = 1.65 shows as +2, and five upgrades give
    // 8.25, shown as +8.
    StoreGame({{"Turret1", 10, 2}}, {{"MainDamage", 1}}); // 1 per upgrade, x1.5 modules, x1.1 boost
    StartGame();
    Toggle(Idle::Content::TurretsButtonName);
    // The figures show whole below a thousand: 1.65, 3.3 and 8.25.
    EXPECT_EQ(Gain(1), "+2 DPS");
    // Turret2 adds 3 per upgrade and has no modules, so only the boost applies: 3 x 1.1 = 3.3.
    EXPECT_EQ(Gain(2), "+3 DPS") << "an unbought turret: its first upgrade, boosted";
    ASSERT_TRUE(Press(Idle::Content::MultiplierButtonName)); // x5
    EXPECT_EQ(Gain(1), "+8 DPS");
}

TEST_F(Guidance, BarButtonsCarryABadgeExactlyWhileTheirWindowHoldsSomethingAffordable) {
    StartGame();
    EXPECT_FALSE(BadgeShown(Idle::Content::TurretsButtonName));
    // Exactly the price of one upgrade, so the purchase further down empties the balance and takes
    // the badge away again.
    GiveCoins(Number(Turret(1).CurrentUpgradeCost()));
    EXPECT_TRUE(BadgeShown(Idle::Content::TurretsButtonName)) << "on the balance change, window closed";
    EXPECT_FALSE(BadgeShown(Idle::Content::ModulesButtonName));
    // Enough for a MainDamage level or a module, at 20 grols each. With the money there, the
    // missing turret is what keeps the modules badge off.
    GiveGrols(100);
    EXPECT_FALSE(BadgeShown(Idle::Content::ModulesButtonName)) << "no turret to fit a module to";
    EXPECT_TRUE(BadgeShown(Idle::Content::CatalystsButtonName)) << "turret power is offered without a turret";
    Toggle(Idle::Content::TurretsButtonName);
    ASSERT_TRUE(Press("Upgrade Turret1"));
    EXPECT_FALSE(BadgeShown(Idle::Content::TurretsButtonName));
    EXPECT_TRUE(BadgeShown(Idle::Content::ModulesButtonName)) << "the first turret brings its module row";
    ASSERT_TRUE(Press(Idle::Content::MultiplierButtonName)); // x5: dearer than the balance
    // Five upgrades cost 1 + 1.07 + 1.07^2 + 1.07^3 + 1.07^4, about 5.75 times the next one. A
    // balance of 1.5 times would pay for one but not for five, which shows that the badge follows
    // the chosen quantity.
    GiveCoins(Number(Turret(1).UpgradeCostNextLevel()) * 1.5);
    EXPECT_FALSE(BadgeShown(Idle::Content::TurretsButtonName)) << "priced for five";
}

TEST_F(Guidance, TapPowerWaitsForATurretAndShowsTheTapDamageItGives) {
    StartGame();
    // Plenty of grols, so the missing turret is the reason the tap row cannot be bought.
    GiveGrols(1000);
    Toggle(Idle::Content::CatalystsButtonName);
    // This reference is used again after the window has been closed and reopened, so the row has
    // to survive that and refresh its text.
    const GameUI::ItemCatalyst& tap = Catalyst(CatalystType::TapDamage);
    EXPECT_EQ(TextOf(tap.RowFields()._tmpBoost), "Needs a turret");
    EXPECT_FALSE(Interactable("Upgrade TapDamage"));
    EXPECT_TRUE(Interactable("Upgrade MainDamage"));
    // Each window is closed with a second Toggle before the next one is opened.
    Toggle(Idle::Content::CatalystsButtonName);
    Toggle(Idle::Content::ModulesButtonName);
    EXPECT_NE(Engine::GameObject::Find(Idle::Content::ModulesNoTurretName), nullptr);
    Toggle(Idle::Content::ModulesButtonName);

    GiveCoins(Number(Turret(1).CurrentUpgradeCost()));
    Toggle(Idle::Content::TurretsButtonName);
    ASSERT_TRUE(Press("Upgrade Turret1"));
    Toggle(Idle::Content::TurretsButtonName);
    Toggle(Idle::Content::CatalystsButtonName);
    EXPECT_EQ(TextOf(tap.RowFields()._tmpBoost), "+0%");
    EXPECT_TRUE(Interactable("Upgrade TapDamage"));
    Toggle(Idle::Content::CatalystsButtonName);
    Toggle(Idle::Content::ModulesButtonName);
    EXPECT_EQ(Engine::GameObject::Find(Idle::Content::ModulesNoTurretName), nullptr);
}

TEST_F(Guidance, TheTapRowShowsTheDamageOfATap) {
    // The turrets' share of a tap is 1 % of their damage per second, here 10. The boost acts on
    // that share alone: 1 + 10 x 1.5 = 16, not 11 x 1.5.
    StoreGame({{"Turret1", 1000, 0}}); // 1000 per second: a tap deals 1 + 10
    StartGame();
    GiveGrols(1000);
    Toggle(Idle::Content::CatalystsButtonName);
    const GameUI::ItemCatalyst& tap = Catalyst(CatalystType::TapDamage);
    EXPECT_EQ(TextOf(tap.RowFields()._tmpLevel), "Level: 0 · tap 11");
    ASSERT_TRUE(Press("Upgrade TapDamage")); // +50 % on the turrets' share
    EXPECT_EQ(TextOf(tap.RowFields()._tmpLevel), "Level: 1 · tap 16");
}

TEST(MaxQuantity, TheAffordableCountIsExactAtTheEdgeAndReachesTheMillions) {
    // The game's comparisons hold mantissas equal to six places, so "just below" is 1e-5 below.
    const ScientificNotation first(12.5);
    // At a million steps the sum is near 10^29384, far beyond a double, so both functions have to
    // work in ScientificNotation throughout.
    for (const int n : {1, 2, 7, 100, 101, 5'000, 1'000'000}) {
        const ScientificNotation sum = GameUI::RisingPriceSum(first, 1.07, n);
        // AffordableCount must undo RisingPriceSum: a balance equal to the sum of n prices buys n.
        EXPECT_EQ(GameUI::AffordableCount(first, 1.07, sum, 2'000'000), n) << n;
        // The last price is at least about 6.5 % of the sum (0.07 / 1.07), so a shortfall of 1e-5
        // costs exactly one purchase.
        EXPECT_EQ(GameUI::AffordableCount(first, 1.07, sum * (1 - 1e-5), 2'000'000), n - 1) << n;
        // The last argument caps the count. For n = 1 the cap is 0, and nothing is bought although
        // the money is there.
        EXPECT_EQ(GameUI::AffordableCount(first, 1.07, sum, n / 2), n / 2) << "capped at " << n / 2;
    }
    const ScientificNotation five = GameUI::RisingPriceSum(10, 1.07, 5); // 10 + 10.7 + 11.449 + ...
    EXPECT_NEAR(five.Mantissa() * std::pow(10.0, five.Order()), 57.5073901, 1e-9);
    // A balance of 12 is below the first price of 12.5, so the count is zero.
    EXPECT_EQ(GameUI::AffordableCount(first, 1.07, 12, 10), 0);
}

TEST_F(Guidance, MaxBuysAsManyUpgradesAsTheBalanceAllows) {
    StoreGame({{"Turret1", 3, 0}});
    StartGame();
    Toggle(Idle::Content::TurretsButtonName);
    auto& multiplier = Find<GameUI::Multiplier>();
    // Max is the last entry in the list of quantities.
    multiplier.Choose(GameUI::Multiplier::Count() - 1);
    ASSERT_EQ(multiplier.Value(), GameUI::Multiplier::Max);
    const ScientificNotation next = Turret(1).UpgradeCostNextLevel();
    // Pays for 40 further upgrades and leaves one coin. The coins arrive after Max is chosen, so
    // the row has to work out its count and price again when the balance changes.
    GiveCoins(Number(GameUI::SumOfRisingPrices(next, 1.07, 40)) + 1);
    EXPECT_EQ(Number(Turret(1).CurrentUpgradeCost()), Number(GameUI::SumOfRisingPrices(next, 1.07, 40)));
    EXPECT_EQ(Gain(1), "+40 DPS");
    ASSERT_TRUE(Press("Upgrade Turret1"));
    // Three saved upgrades plus the 40 bought.
    EXPECT_EQ(Turret(1).SavedData()->UpgradeNumber(), 43);
    EXPECT_NEAR(Number(State().Coins().Value()), 1, 1e-6);
    EXPECT_FALSE(Interactable("Upgrade Turret1")) << "one coin buys nothing more";
}

} // namespace

namespace {

// The label object must exist even when there is nothing to say: an empty countdown is an empty
// text, not a missing object.
std::string Countdown() {
    return Engine::GameObject::Find(Idle::Content::BossCountdownName)->GetComponent<Engine::TextLabel>()->Text();
}

TEST_F(Guidance, TheBossCountdownCountsTheLevelsToTheNextBossInEitherLanguage) {
    StartGame();
    // Bosses stand at multiples of 100, so level 179 has 21 to go and level 188 has 12; on a boss
    // level the text is empty. The counts also exercise the Russian plural forms: 1 and 21 take
    // one form, 2 a second, and 12 and 99 a third, although 12 ends in 2.
    const struct {
        int level, highest;
        std::string english, russian;
    } cases[] = {
        {1, 1, "Boss in 99 levels", "Босс через 99 уровней"},
        {99, 99, "Boss in 1 level", "Босс через 1 уровень"},
        {98, 100, "Boss in 2 levels", "Босс через 2 уровня"}, // farming below a standing boss
        {179, 250, "Boss in 21 levels", "Босс через 21 уровень"},
        {188, 188, "Boss in 12 levels", "Босс через 12 уровней"},
        {100, 100, "", ""},
    };
    for (const auto language : {Engine::SystemLanguage::English, Engine::SystemLanguage::Russian}) {
        Idle::GameSpace::Localization::Instance()->SetLanguage(language);
        for (const auto& c : cases)
            EXPECT_EQ(GameUI::BossCountdown::CountdownText(c.level, c.highest),
                      language == Engine::SystemLanguage::English ? c.english : c.russian)
                << c.level << " of " << c.highest;
    }
    // The language belongs to a shared instance and would otherwise carry over into later tests.
    Idle::GameSpace::Localization::Instance()->SetLanguage(Engine::SystemLanguage::English);
}

TEST_F(Guidance, AtABossTheHintComesAfterHalfAMinuteAndGoesWithTheLevel) {
    auto document = Idle::Game::SavedGame::CreateStartSavedData();
    // This save opens on the boss level 100: the countdown is empty after the start, and one step
    // back reads one level to go.
    document.Level = {99, 100};
    ASSERT_TRUE(Idle::Game::SavedGame().Save(document, false));
    StartGame();
    EXPECT_EQ(Countdown(), "");
    // The two waits, 29 and then 2 seconds, bracket the half minute at which the hint appears.
    Seconds(29);
    EXPECT_EQ(Countdown(), "");
    Seconds(2);
    EXPECT_EQ(Countdown(), "Too strong? Step back to farm");
    ASSERT_TRUE(Press(Idle::Content::PreviousLevelButtonName));
    EXPECT_EQ(Countdown(), "Boss in 1 level");
    ASSERT_TRUE(Press(Idle::Content::NextLevelButtonName));
    // With the earlier 31 seconds this makes 51, so the hint would show already if returning to
    // the boss did not restart the wait.
    Seconds(20);
    EXPECT_EQ(Countdown(), "") << "the wait begins again";
}

TEST_F(Guidance, TheCoinMultiplierShowsTheCombinedMultiplierAndTheTimeOfASingleBooster) {
    StartGame();
    // A multiplier of 1 gives no text even with time left. 599 seconds read as 9 x 60 + 59, and a
    // negative time leaves the time out.
    EXPECT_EQ(GameUI::CoinMultiplierDisplay::TextFor(1, 300), "");
    EXPECT_EQ(GameUI::CoinMultiplierDisplay::TextFor(3, 599), "Coins ×3 · 9m 59s");
    EXPECT_EQ(GameUI::CoinMultiplierDisplay::TextFor(13, -1), "Coins ×13");
}

} // namespace

namespace {

// Turret1 adds 1 for 4 x 1.07^n coins, Turret2 3 for 720 x 1.07^n: past about 61 upgrades of the
// first, the second gives more per coin.
TEST_F(Guidance, TheBestDamagePerCoinCarriesTheMark) {
    // At ten upgrades Turret1 costs about 7.9 coins per point of damage (4 x 1.07^10), against 720
    // / 3 = 240 for Turret2.
    StoreGame({{"Turret1", 10, 0}});
    StartGame();
    Toggle(Idle::Content::TurretsButtonName);
    EXPECT_TRUE(Marked(1));
    EXPECT_FALSE(Marked(2));
}

TEST_F(Guidance, TheMarkMovesWithThePurchases) {
    // At 70 upgrades Turret1 costs about 456 coins per point, so Turret2 at 240 leads from the
    // start.
    StoreGame({{"Turret1", 70, 0}});
    StartGame();
    Toggle(Idle::Content::TurretsButtonName);
    EXPECT_FALSE(Marked(1));
    EXPECT_TRUE(Marked(2));
    // Turret3 adds 8 for 2300: better once Turret2's price has risen past 720 x 1.2.
    for (int bought = 1; bought <= 3; ++bought) {
        // Coins per point for Turret2 go from 240 to 256.8, 274.8 and 294.0 over the three
        // purchases. Turret3 stays at 2300 / 8 = 287.5, so the mark changes rows on the third.
        GiveCoins(Number(Turret(2).CurrentUpgradeCost()));
        ASSERT_TRUE(Press("Upgrade Turret2"));
        EXPECT_EQ(Marked(2), bought < 3) << bought;
        EXPECT_EQ(Marked(3), bought == 3) << bought;
    }
}

} // namespace

namespace {

TEST_F(Guidance, TheShopCarriesABadgeWhileTheGemsBuyAnOfferNotRunning) {
    StartGame();
    EXPECT_TRUE(BadgeShown(Idle::Content::ShopButtonName)) << "a new game's 250 gems buy +200%";
    Toggle(Idle::Content::ShopButtonName);
    // The refused press must spend nothing: the gems still cover the cheaper offer, so the badge
    // stays.
    EXPECT_FALSE(Press(Idle::Content::GemOfferPrefix + std::string("TenfoldCoins"))) << "1000 gems: off";
    EXPECT_TRUE(BadgeShown(Idle::Content::ShopButtonName));
    // Costs 200 of the 250 gems.
    ASSERT_TRUE(Press(Idle::Content::GemOfferPrefix + std::string("DoubleCoins")));
    EXPECT_FALSE(BadgeShown(Idle::Content::ShopButtonName)) << "50 gems left buy nothing";
}

} // namespace
