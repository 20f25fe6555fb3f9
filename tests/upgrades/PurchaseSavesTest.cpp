#include "tests/upgrades/UpgradesFixture.h"

#include "content/BoosterContent.h"

#include <functional>

using Idle::Game::Data::JsonSavedData;

// Purchases in the shipped game scene against the income the balances showed before them.
class PurchaseSaves : public UpgradesTest {
protected:
    // Stores a new game with a thousand coins (few enough that a frame's income still counts
    // against them), a thousand grols and the first turret at these upgrades.
    void StoreRichGame(int turretUpgrades) const {
        auto document = Idle::Game::SavedGame::CreateStartSavedData();
        document.Coins = {1, 3};
        document.Grols = {1, 3};
        document.Armament.MaxModules = 25;
        document.Armament.ListItemWeapon.push_back({"Turret1", turretUpgrades, 0});
        if (!Idle::Game::SavedGame().Save(document, false)) throw std::runtime_error("save not stored");
    }

    // Plays some seconds while coins come in at an even rate.
    void EarnCoins(double perSecond, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FrameTime + 0.5); ++i) {
            GiveCoins(perSecond * FrameTime);
            app->Frame();
        }
    }

    // Buys the first turret's next upgrade after 5 s of an income at which it costs that many
    // seconds, and says how many upgrades the local save holds one frame later.
    int SavedUpgradesAfterBuyingAt(double secondsOfIncome) {
        StoreRichGame(0);
        StartGame();
        Toggle(Idle::Content::TurretsButtonName);
        EarnCoins(Number(Turret(1).CurrentUpgradeCost()) / secondsOfIncome, 5);
        EXPECT_TRUE(Press("Upgrade Turret1"));
        Frames(1);
        return SavedTurret1(*LocalSaveOnDisk()).UpgradeNumber;
    }

    static const Idle::Game::Data::JsonSavedItemArmament& SavedTurret1(const JsonSavedData& document) {
        for (const auto& turret : document.Armament.ListItemWeapon)
            if (turret.ArmamentType == "Turret1") return turret;
        throw std::logic_error("no Turret1 in the save");
    }
};

TEST_F(PurchaseSaves, AnUpgradeOfFiveSecondsOfIncomeWaitsForTheAutosave) {
    EXPECT_EQ(SavedUpgradesAfterBuyingAt(5), 0);
    Seconds(25);
    EXPECT_EQ(SavedTurret1(*LocalSaveOnDisk()).UpgradeNumber, 1);
}

TEST_F(PurchaseSaves, AnUpgradeOfTwentySecondsOfIncomeIsSavedInTheNextFrame) {
    EXPECT_EQ(SavedUpgradesAfterBuyingAt(20), 1);
}

// Income that ended more than the measured window ago counts for nothing.
TEST_F(PurchaseSaves, IncomeOlderThanThirtySecondsNoLongerCoversAPurchase) {
    StoreRichGame(0);
    StartGame();
    Toggle(Idle::Content::TurretsButtonName);
    EarnCoins(Number(Turret(1).CurrentUpgradeCost()), 5);
    Seconds(31); // the autosave at 30 s writes the game without the upgrade
    ASSERT_TRUE(Press("Upgrade Turret1"));
    Frames(1);
    EXPECT_EQ(SavedTurret1(*LocalSaveOnDisk()).UpgradeNumber, 1);
}

TEST_F(PurchaseSaves, WithoutIncomeEveryGrolAndGemPurchaseIsSavedInTheNextFrame) {
    StoreRichGame(1);
    StartGame();
    const struct {
        const char* window;
        std::string button;
        std::function<bool(const JsonSavedData&)> saved;
    } cases[] = {
        {Idle::Content::ModulesButtonName, "Fit Module Turret1",
         [](const JsonSavedData& d) { return SavedTurret1(d).CountModules == 1; }},
        {Idle::Content::CatalystsButtonName, "Upgrade MainDamage",
         [](const JsonSavedData& d) {
             return !d.Catalysts.ListItemCatalysts.empty() &&
                    d.Catalysts.ListItemCatalysts.front().UpgradeNumber == 1;
         }},
        {Idle::Content::ShopButtonName, Idle::Content::GemOfferPrefix + std::string("DoubleCoins"),
         [](const JsonSavedData& d) { return d.Boosters.ListItemBoosters.size() == 1; }},
    };
    for (const auto& c : cases) {
        Toggle(c.window);
        ASSERT_TRUE(Press(c.button)) << c.button;
        Frames(1);
        EXPECT_TRUE(c.saved(*LocalSaveOnDisk())) << c.button;
        Toggle(c.window);
    }
}
