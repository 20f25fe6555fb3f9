/*
 * Drives the turret rows of the running game through their buttons and checks prices, damage,
 * reveal and preview, the save and the texts. A test stores a game if it needs one, starts it,
 * opens the turrets window, gives coins and presses; the result is then read from the row, the
 * coin balance or the total of the DamageDealer. Starting again after Quit and a reset of the
 * application shows what the save kept. Language, notation, culture and the analytics sink are
 * shared settings, so tests that change them have to mind what they leave behind.
 */
#include "tests/upgrades/UpgradesFixture.h"

#include "battle/AnalyticsSerivce.h"
#include "battle/DamageDealer.h"
#include "services/Localization.h"
#include "tests/core/CultureScope.h"
#include "upgrades/RowText.h"

#include <cmath>

using Idle::Game::ScientificNotation;
using Idle::Game::UI::ItemArmament;

namespace {

// Icon colours of a row: black while it is a preview, white once its turret is bought.
constexpr Engine::Color Black{0, 0, 0, 1};
constexpr Engine::Color White{1, 1, 1, 1};

} // namespace

class Turrets : public UpgradesTest {};

TEST_F(Turrets, ANewGameOffersTheFirstTurretInPreviewAndItsPurchaseRevealsItAndPreviewsTheNext) {
    StartGame();
    Toggle(Idle::Content::TurretsButtonName);
    EXPECT_TRUE(Offered(1));
    // Only the row after the last bought turret is previewed, so a new game offers exactly one.
    for (int n = 2; n <= 25; ++n) EXPECT_FALSE(Offered(n)) << n;
    EXPECT_EQ(Turret(1).fields._icon.Get()->GetColor(), Black);
    EXPECT_FALSE(Turret(1).fields._tmpLevel.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(Turret(1).fields._tmpDamage), "DPS: 1"); // what its first upgrade adds

    GiveCoins(Number(Turret(1).CurrentUpgradeCost()));
    ASSERT_TRUE(Press("Upgrade Turret1"));
    EXPECT_EQ(Turret(1).fields._icon.Get()->GetColor(), White);
    EXPECT_EQ(TextOf(Turret(1).fields._tmpLevel), "Level: 1");
    EXPECT_TRUE(Offered(2));
    EXPECT_EQ(Turret(2).fields._icon.Get()->GetColor(), Black);
    EXPECT_FALSE(Offered(3));
    EXPECT_DOUBLE_EQ(Number(Find<Idle::Game::DamageDealer>().GrossValue()), 1);
}

TEST_F(Turrets, ASaveWithTheFirstThreeTurretsRevealsThemPreviewsTheFourthAndSumsTheirDamage) {
    // Each record holds name, upgrades and, if given, modules. It must be stored before StartGame,
    // which builds the rows from the save.
    StoreGame({{"Turret1", 4}, {"Turret2", 3}, {"Turret3", 2, 2}});
    StartGame();
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(Turret(n).fields._icon.Get()->GetColor(), White) << n;
        EXPECT_TRUE(Turret(n).fields._tmpLevel.Get()->GetGameObject().ActiveSelf()) << n;
    }
    EXPECT_TRUE(Offered(4));
    EXPECT_EQ(Turret(4).fields._icon.Get()->GetColor(), Black);
    EXPECT_FALSE(Offered(5));
    double sum = 0;
    for (int n = 1; n <= 3; ++n) sum += Number(Turret(n).Damage());
    // Damage is linear in upgrades, with 1, 3 and 8 for each, and two modules multiply by 1.5: 4 +
    // 9 + 24 = 37.
    EXPECT_DOUBLE_EQ(sum, 1 * 4 + 3 * 3 + 8 * 2 * 1.5); // the third carries two modules
    EXPECT_DOUBLE_EQ(Number(Find<Idle::Game::DamageDealer>().GrossValue()), sum);
}

TEST_F(Turrets, FiveUpgradesCostTheRoundedTermsInACommaCultureAndTheExactOnesInAPointCulture) {
    {
        // The culture holds while the scope object lives, so the inner block ends this one before
        // the next begins. Here each term is rounded before it is added: 10.7 gives 11, 11.449
        // gives 11, 12.25 gives 12 and 13.108 gives 13.
        const CultureScope comma("de-DE");
        EXPECT_DOUBLE_EQ(Number(Idle::Game::UI::SumOfRisingPrices(10, 1.07, 5)),
                         57); // 10 + 11 + 11 + 12 + 13
        EXPECT_DOUBLE_EQ(Number(Idle::Game::UI::SumOfRisingPrices(10, 1.07, 1)), 10);
    }
    const CultureScope point("en-US");
    // Unrounded terms form a geometric sum, 10 x (1.07^5 - 1) / 0.07, about 57.507. Only the text
    // turns it into a whole number.
    const ScientificNotation exact = Idle::Game::UI::SumOfRisingPrices(10, 1.07, 5);
    EXPECT_NEAR(Number(exact), 57.5073901, 1e-9);
    EXPECT_EQ(exact.ToString(), "58");
}

TEST_F(Turrets, TheButtonIsOnExactlyWhenTheBalanceCoversThePrice) {
    StartGame();
    Toggle(Idle::Content::TurretsButtonName);
    const double price = Number(Turret(1).CurrentUpgradeCost());
    const struct {
        double balance;
        bool enabled;
    } cases[] = {{price - 1, false}, {price, true}, {price + 1, true}};
    for (const auto& c : cases) {
        // Spending the whole balance first makes the amount given next the exact balance. The
        // button must follow without a frame being run.
        State().Coins().TrySpend(State().Coins().Value());
        GiveCoins(c.balance);
        EXPECT_EQ(Interactable("Upgrade Turret1"), c.enabled) << c.balance;
    }
    State().Coins().TrySpend(State().Coins().Value());
    GiveCoins(price - 1);
    // The button is forced on because it is off at this balance. That lets the press reach the
    // purchase itself, which must refuse on its own; Press returning true says nothing about a
    // purchase.
    Turret(1).GetGameObject().GetComponentInChildren<Engine::Button>()->fields.interactable = true;
    EXPECT_TRUE(Press("Upgrade Turret1"));
    EXPECT_EQ(Turret(1).SavedData()->UpgradeNumber(), 0)
        << "a purchase the balance cannot cover changes nothing";
    EXPECT_DOUBLE_EQ(Number(State().Coins().Value()), price - 1);
}

TEST_F(Turrets, TheMultiplierRepricesEveryRowAndAPurchaseBuysThatMany) {
    StoreGame({{"Turret1", 10}, {"Turret2", 0}});
    StartGame();
    Toggle(Idle::Content::TurretsButtonName);
    // The cost of a single next upgrade is read before the quantity changes and is the first term
    // of the five-step sum.
    const ScientificNotation single1 = Turret(1).UpgradeCostNextLevel();
    const ScientificNotation single2 = Turret(2).UpgradeCostNextLevel();
    ASSERT_TRUE(Press(Idle::Content::MultiplierButtonName));
    EXPECT_EQ(Number(Turret(1).CurrentUpgradeCost()),
              Number(Idle::Game::UI::SumOfRisingPrices(single1, 1.07, 5)));
    EXPECT_EQ(Number(Turret(2).CurrentUpgradeCost()),
              Number(Idle::Game::UI::SumOfRisingPrices(single2, 1.07, 5)));

    GiveCoins(Number(Turret(1).CurrentUpgradeCost()));
    ASSERT_TRUE(Press("Upgrade Turret1"));
    EXPECT_EQ(Turret(1).SavedData()->UpgradeNumber(), 15);
    // The next price is the start price times 1.07 to the number of upgrades, now 10 + 5. A ratio
    // is compared, so the tolerance is relative and holds for prices of any size.
    EXPECT_NEAR(Number(Turret(1).UpgradeCostNextLevel()) /
                    (Number(Turret(1).ArmamentData()->StartPriceUpgrade) * std::pow(1.07, 15)),
                1, 1e-12);
    EXPECT_NEAR(Number(State().Coins().Value()), 0, 1e-9);
    EXPECT_DOUBLE_EQ(Number(Turret(1).Damage()), 15);
}

TEST_F(Turrets, AReloadReproducesThePricesAndTheDamage) {
    StartGame();
    Toggle(Idle::Content::TurretsButtonName);
    for (const int count : {1, 5, 10}) {
        // The button only steps forward, so rising quantities need at most one press each: 1, then
        // 5, then 10.
        while (Find<Idle::Game::UI::Multiplier>().Value() != count)
            ASSERT_TRUE(Press(Idle::Content::MultiplierButtonName));
        // The order matters in the first round: buying a turret is what offers the next one. After
        // three rounds each has 1 + 5 + 10 = 16 upgrades.
        for (const int n : {1, 2, 3}) {
            GiveCoins(Number(Turret(n).CurrentUpgradeCost()));
            ASSERT_TRUE(Press("Upgrade Turret" + std::to_string(n))) << n;
        }
    }
    std::vector<std::pair<double, double>> before;
    // The fourth turret is only previewed; it covers a row with no upgrades.
    for (const int n : {1, 2, 3, 4})
        before.emplace_back(Number(Turret(n).UpgradeCostNextLevel()), Number(Turret(n).Damage()));
    Quit();
    // The old application must be gone before the next start, so that the values can come only
    // from the save.
    app.reset();
    StartGame();
    for (const int n : {1, 2, 3, 4}) {
        EXPECT_EQ(Turret(n).SavedData()->UpgradeNumber(), n < 4 ? 16 : 0) << n;
        const auto& [cost, damage] = before[static_cast<std::size_t>(n - 1)];
        EXPECT_NEAR(Number(Turret(n).UpgradeCostNextLevel()) / cost, 1, 1e-12) << n;
        EXPECT_DOUBLE_EQ(Number(Turret(n).Damage()), damage) << n;
        // The new run begins with the multiplier at 1 again, so the current cost is that of one
        // upgrade, as the whole number ToInt gives.
        EXPECT_EQ(Number(Turret(n).CurrentUpgradeCost()), Number(Turret(n).UpgradeCostNextLevel().ToInt()))
            << n;
    }
}

// Regression: three purchases from 999,999 upgrades saved a number the reader refuses, and the next
// start began a new game at level 1.
TEST_F(Turrets, PurchasesStopAtTheSavesLimitWhichTheRowSaysAndTheNextStartKeeps) {
    constexpr int Limit = Idle::Game::Data::SaveDocumentLimits::MaxUpgradeNumber;
    StoreGame({{"Turret1", Limit - 2}});
    StartGame();
    Toggle(Idle::Content::TurretsButtonName);
    ASSERT_TRUE(Press(Idle::Content::MultiplierButtonName)); // five at a time
    // Two upgrades remain below the limit, so a quantity of five is cut to two and the row must
    // ask only for those.
    const ScientificNotation two =
        Idle::Game::UI::SumOfRisingPrices(Turret(1).UpgradeCostNextLevel(), 1.07, 2);
    // Texts are compared because prices after so many steps of 1.07 lie far beyond the range of a
    // double, where Number would give infinity.
    EXPECT_EQ(Turret(1).CurrentUpgradeCost().ToString(), two.ToString()) << "only two are left to buy";
    // Three times the price pays for the purchase and leaves twice as much. The refusal further
    // down is then due to the limit and not to a lack of coins.
    State().Coins().Add(Turret(1).CurrentUpgradeCost() * 3.0);
    ASSERT_TRUE(Press("Upgrade Turret1"));
    EXPECT_EQ(Turret(1).SavedData()->UpgradeNumber(), Limit);
    EXPECT_EQ(TextOf(Turret(1).fields._tmpPriceUpgrade), "At the limit");
    EXPECT_EQ(TextOf(Turret(1).fields._tmpGain), "") << "nothing more to gain";
    EXPECT_FALSE(Interactable("Upgrade Turret1"));
    const ScientificNotation left = State().Coins().Value();
    Turret(1).GetGameObject().GetComponentInChildren<Engine::Button>()->fields.interactable = true;
    ASSERT_TRUE(Press("Upgrade Turret1"));
    EXPECT_EQ(Turret(1).SavedData()->UpgradeNumber(), Limit);
    EXPECT_EQ(State().Coins().Value().ToString(), left.ToString()) << "nothing is charged at the limit";

    Quit();
    app.reset();
    StartGame();
    EXPECT_EQ(Turret(1).SavedData()->UpgradeNumber(), Limit);
}

TEST_F(Turrets, OnlyTheFirstPurchaseOfATurretIsReportedToAnalytics) {
    std::vector<std::string> events;
    // SetSink returns the sink it replaces. That one is put back below, as the new sink refers to
    // the local list of events.
    const auto previous =
        AnalyticsSerivce::SetSink([&events](const std::string& name, const AnalyticsData& data) {
            events.push_back(name + "=" + std::to_string(data.ParameterValue));
        });
    StartGame();
    Toggle(Idle::Content::TurretsButtonName);
    // The second round buys another upgrade of the same turret and must add no event.
    for (int i = 0; i < 2; ++i) {
        GiveCoins(Number(Turret(1).CurrentUpgradeCost()));
        ASSERT_TRUE(Press("Upgrade Turret1"));
    }
    GiveCoins(Number(Turret(2).CurrentUpgradeCost()));
    ASSERT_TRUE(Press("Upgrade Turret2"));
    AnalyticsSerivce::SetSink(previous);
    EXPECT_EQ(events, (std::vector<std::string>{"Armament_First_Upgrade_Turret1=1.000000",
                                                "Armament_First_Upgrade_Turret2=2.000000"}));
}

TEST_F(Turrets, TheLastRowPreviewsNothingWhenRevealed) {
    std::vector<TurretRecord> turrets;
    for (int n = 1; n <= 25; ++n) turrets.push_back({"Turret" + std::to_string(n), 1});
    StoreGame(turrets);
    StartGame();
    for (int n = 1; n <= 25; ++n) EXPECT_EQ(Turret(n).fields._icon.Get()->GetColor(), White) << n;
    // There is no row after the 25th, so revealing it must cope without a next row to preview.
    EXPECT_EQ(Find<Idle::Game::UI::ArmamentWindow>().Rows().size(), 25u);
}

TEST_F(Turrets, RowsHiddenWhileTheLanguageChangesSpeakTheNewOneWhenShown) {
    StoreGame({{"Turret1", 3}});
    StartGame();
    // The window is still closed, so the rows miss this change as it happens and have to take up
    // the language when they are shown.
    Idle::GameSpace::Localization::Instance()->SetLanguage(Engine::SystemLanguage::Russian);
    Toggle(Idle::Content::TurretsButtonName);
    EXPECT_EQ(TextOf(Turret(1).fields._tmpLevel), "Уровень: 3");
    EXPECT_EQ(TextOf(Turret(1).fields._tmpDamage), "Урон/с: 3");
    Idle::GameSpace::Localization::Instance()->SetLanguage(Engine::SystemLanguage::English);
    EXPECT_EQ(TextOf(Turret(1).fields._tmpLevel), "Level: 3"); // shown rows follow at once
}

TEST_F(Turrets, RowsHiddenWhileTheNotationChangesShowItWhenShown) {
    using Idle::Game::Notation;
    StoreGame({{"Turret1", 300}}); // a price and a damage far above 100,000
    StartGame();
    auto& localization = *Idle::GameSpace::Localization::Instance();
    localization.SetNotation(Notation::Scientific);
    Toggle(Idle::Content::TurretsButtonName);
    const Idle::Culture& culture = Idle::Culture::Display();
    const std::string price = Turret(1).CurrentUpgradeCost().ToString(Notation::Scientific, culture);
    // Makes sure the expected text really is in scientific form; 1.07^300 alone is about 6.5 x
    // 10^8. Without this, a row that ignored the notation could still match.
    EXPECT_NE(price.find('e'), std::string::npos) << price;
    EXPECT_EQ(TextOf(Turret(1).fields._tmpPriceUpgrade), price);
    EXPECT_EQ(TextOf(Turret(1).fields._tmpDamage),
              "DPS: " + Turret(1).Damage().ToString(Notation::Scientific, culture));
    localization.SetNotation(Notation::Grouped); // shown rows follow at once
    EXPECT_EQ(TextOf(Turret(1).fields._tmpPriceUpgrade),
              Turret(1).CurrentUpgradeCost().ToString(Notation::Grouped, culture));
}
