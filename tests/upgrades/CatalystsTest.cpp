/*
 * Checks what catalyst levels do to damage, prices and row texts, from a stored save through
 * purchases to a later start. Each test writes a save with StoreGame before StartGame, because the
 * levels are read as the game starts. Where a test buys, it opens the catalysts window first, then
 * presses the row's button and reads the result from the damage dealers, the row or the saved
 * data. Tests that start the game more than once call Quit and reset app between the runs.
 */
#include "tests/upgrades/UpgradesFixture.h"

#include "battle/DamageDealer.h"
#include "battle/TapDamageDealer.h"
#include "tests/core/CultureScope.h"
#include "upgrades/RowText.h"

#include <cmath>
#include <tuple>

class Catalysts : public UpgradesTest {};

TEST_F(Catalysts, SavedLevelsReachTheTapAndTurretBoostsAtTheStart) {
    StoreGame({{"Turret1", 10}}, {{"MainDamage", 3}, {"TapDamage", 2}});
    StartGame();
    // MainDamage adds 10 % a level and TapDamage 50 %, both on a base of 1: three levels give 1.3
    // and two levels give 2.0.
    EXPECT_DOUBLE_EQ(Find<Idle::Game::DamageDealer>().Boost(), 1.3);
    EXPECT_DOUBLE_EQ(Find<Idle::Game::TapDamageDealer>().Boost(), 2.0);
    EXPECT_DOUBLE_EQ(Number(Find<Idle::Game::DamageDealer>().GrossValue()), 10 * 1.3);
    EXPECT_EQ(TextOf(Catalyst(CatalystType::MainDamage).RowFields()._tmpBoost), "+30%");
    EXPECT_EQ(TextOf(Catalyst(CatalystType::MainDamage).RowFields()._tmpLevel), "Level: 3");
}

TEST_F(Catalysts, ALevelBoughtChangesTheDamageAtOnce) {
    StoreGame({{"Turret1", 10}});
    StartGame();
    Toggle(Idle::Content::CatalystsButtonName);
    GiveGrols(100);
    ASSERT_TRUE(Press("Upgrade MainDamage"));
    EXPECT_DOUBLE_EQ(Number(Find<Idle::Game::DamageDealer>().GrossValue()), 10 * 1.1);
    // Read after the MainDamage purchase, so the TapDamage level is the only change between the
    // two readings. A tap has a flat 1 that the boost leaves alone, which is why 1 is subtracted
    // on both sides.
    const double tapBefore = Number(Find<Idle::Game::TapDamageDealer>().Value());
    ASSERT_TRUE(Press("Upgrade TapDamage"));
    EXPECT_NEAR(Number(Find<Idle::Game::TapDamageDealer>().Value()) - 1, (tapBefore - 1) * 1.5, 1e-12);
}

TEST_F(Catalysts, ThePriceGrowsByTheFactorAndIsRoundedInACommaCulture) {
    // MainDamage starts at 20 grols and grows 1.25 a level: 31.25 at level 2, 39.0625 at level 3.
    const struct {
        const char* culture;
        double atTwo;
        double atThree;
    } cases[] = {{"de-DE", 31, 39}, {"en-US", 31.25, 39.0625}};
    for (const auto& c : cases) {
        // The culture must stay in force for the whole pass, because the price is worked out both
        // after the start and again after the purchase.
        const CultureScope culture(c.culture);
        StoreGame({}, {{"MainDamage", 2}});
        StartGame();
        Toggle(Idle::Content::CatalystsButtonName);
        EXPECT_DOUBLE_EQ(Number(Catalyst(CatalystType::MainDamage).CurrentUpgradeCost()), c.atTwo)
            << c.culture;
        // Stops a hundredth short of the price, so the next 0.01 brings the balance to exactly the
        // price and shows that equality is enough to buy.
        GiveGrols(c.atTwo - 0.01);
        EXPECT_FALSE(Interactable("Upgrade MainDamage")) << c.culture;
        GiveGrols(0.01);
        ASSERT_TRUE(Press("Upgrade MainDamage")) << c.culture;
        EXPECT_EQ(Catalyst(CatalystType::MainDamage).SavedData()->UpgradeNumber(), 3);
        EXPECT_DOUBLE_EQ(Number(Catalyst(CatalystType::MainDamage).CurrentUpgradeCost()), c.atThree)
            << c.culture;
        Quit(); // the next case stores its own save over this one
        app.reset();
    }
}

TEST_F(Catalysts, TheMinersAreSoldUntilTheirShareOfTimeAwayReachesAHundredPercent) {
    // 5 points a level: coins from 50 % reach 100 at level 10, grols from 25 % at level 15.
    StoreGame({{"Turret1", 1}}, {{"CoinMiner", 9}, {"GrolMiner", 14}});
    StartGame();
    const auto& rows = Find<Idle::Game::UI::CatalystsWindow>().fields._listCatalysts;
    ASSERT_EQ(rows.size(), 4u);
    Toggle(Idle::Content::CatalystsButtonName);
    for (const auto& [type, name, top] : {std::tuple{CatalystType::CoinMiner, "Upgrade CoinMiner", 10},
                                          std::tuple{CatalystType::GrolMiner, "Upgrade GrolMiner", 15}}) {
        // The row shows what the levels add, without the starting share: nine levels of coins read
        // +45%, fourteen of grols +70%.
        auto& row = Catalyst(type);
        EXPECT_EQ(TextOf(row.RowFields()._tmpBoost), Idle::Game::UI::Joined({"+", std::to_string((top - 1) * 5), "%"}));
        // Three times the price leaves twice that price after the purchase, so the refused second
        // press comes from the limit and not from an empty balance.
        GiveGrols(Number(row.CurrentUpgradeCost()) * 3);
        ASSERT_TRUE(Press(name)) << name;
        EXPECT_EQ(row.SavedData()->UpgradeNumber(), top);
        EXPECT_FALSE(Press(name)) << "a share of 100 % sells no further level";
        EXPECT_EQ(TextOf(row.RowFields()._tmpPriceUpgrade), "At the limit");
    }
}

// Regression: a catalyst level past the reader's limit made the next start begin a new game.
TEST_F(Catalysts, ALevelStopsAtTheSavesLimitWhichTheRowSaysAndTheNextStartKeeps) {
    constexpr int Limit = Idle::Game::Data::SaveDocumentLimits::MaxUpgradeNumber;
    // One level below the limit, so a single purchase reaches it. Turret1 is there because the tap
    // catalyst is not sold without a turret.
    StoreGame({{"Turret1", 1}}, {{"TapDamage", Limit - 1}});
    StartGame();
    auto& row = Catalyst(CatalystType::TapDamage);
    // Added in the game's own number type, since a double, which Number returns, cannot hold
    // prices beyond about 1.8e308.
    State().Grols().Add(row.CurrentUpgradeCost() * 3.0);
    Toggle(Idle::Content::CatalystsButtonName);
    ASSERT_TRUE(Press("Upgrade TapDamage"));
    EXPECT_FALSE(Press("Upgrade TapDamage")) << "the row at the limit sells nothing";
    EXPECT_EQ(TextOf(row.RowFields()._tmpPriceUpgrade), "At the limit");
    Quit();
    app.reset();
    StartGame();
    // Read through State() because row was taken from the app that has been reset.
    EXPECT_EQ(State().Catalysts().FindOrCreate(CatalystType::TapDamage).UpgradeNumber(), Limit);
}
