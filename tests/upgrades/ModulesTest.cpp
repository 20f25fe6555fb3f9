/*
 * Checks fitting and removing turret modules: their effect on damage, the grols paid and refunded,
 * the limit on module space and the rows shown for owned turrets. The tests start a game, open the
 * modules window and press the Fit and Remove buttons, which are found by turret name. Results are
 * read from the window's labels, the turret rows, the damage dealer and the balances, so a
 * purchase has to reach all of them at once.
 */
#include "tests/upgrades/UpgradesFixture.h"

#include "battle/DamageDealer.h"
#include "services/Localization.h"

#include <cmath>

class Modules : public UpgradesTest {
protected:
    // The object must exist when this is called, since the result of Find is used without a check.
    static std::string Text(const std::string& name) {
        return Engine::GameObject::Find(name)->GetComponent<Engine::TextLabel>()->Text();
    }
};

TEST_F(Modules, FittingAddsAQuarterOfTheTurretsDamageAndRemovingRefundsHalfThePrice) {
    StoreGame({{"Turret1", 10}});
    StartGame();
    GiveGrols(100);
    Toggle(Idle::Content::ModulesButtonName);
    EXPECT_EQ(Text("Modules Value"), "0/25");
    ASSERT_TRUE(Press("Fit Module Turret1"));
    EXPECT_DOUBLE_EQ(Number(Turret(1).Damage()), 10 * 1.25);
    EXPECT_DOUBLE_EQ(Number(Find<Idle::Game::DamageDealer>().GrossValue()), 12.5);
    EXPECT_EQ(Text("Modules Value"), "1/25");
    // Fitting costs 20 grols, so 100 becomes 80; removing gives back 10.
    EXPECT_DOUBLE_EQ(Number(State().Grols().Value()), 80);
    EXPECT_TRUE(Interactable("Remove Module Turret1"));

    ASSERT_TRUE(Press("Remove Module Turret1"));
    EXPECT_DOUBLE_EQ(Number(State().Grols().Value()), 90); // fitting and removing costs 10 net
    EXPECT_EQ(State().Armament().Modules.Used(), 0);
    EXPECT_DOUBLE_EQ(Number(Turret(1).Damage()), 10);
    EXPECT_FALSE(Interactable("Remove Module Turret1"));
}

TEST_F(Modules, AFullModuleSpaceSwitchesEveryFitButtonOffUntilAModuleIsRemoved) {
    // The last argument is the module space. Turret1's four modules fill it, and the 100 grols
    // given below leave space as the only obstacle.
    StoreGame({{"Turret1", 5, 4}, {"Turret2", 1}}, {}, 4);
    StartGame();
    GiveGrols(100);
    Toggle(Idle::Content::ModulesButtonName);
    EXPECT_FALSE(Interactable("Fit Module Turret1"));
    EXPECT_FALSE(Interactable("Fit Module Turret2"));
    ASSERT_TRUE(Press("Remove Module Turret1"));
    EXPECT_TRUE(Interactable("Fit Module Turret1"));
    // The space is shared by all turrets, so a module taken from Turret1 makes room on Turret2
    // too.
    EXPECT_TRUE(Interactable("Fit Module Turret2"));
}

TEST_F(Modules, TheFitButtonIsOnFromABalanceOfExactlyThePrice) {
    StoreGame({{"Turret1", 1}});
    StartGame();
    Toggle(Idle::Content::ModulesButtonName);
    // One grol below the price of 20; the next grol reaches it exactly, and the purchase then
    // leaves zero.
    GiveGrols(19);
    EXPECT_FALSE(Interactable("Fit Module Turret1"));
    GiveGrols(1);
    EXPECT_TRUE(Interactable("Fit Module Turret1"));
    ASSERT_TRUE(Press("Fit Module Turret1"));
    EXPECT_TRUE(State().Grols().Value().IsZero());
}

TEST_F(Modules, TheFirstPurchaseOfATurretShowsItsModuleRowWithNoModules) {
    StartGame();
    Toggle(Idle::Content::ModulesButtonName);
    EXPECT_EQ(Engine::GameObject::Find("Fit Module Turret1"), nullptr);
    Toggle(Idle::Content::ModulesButtonName);
    Toggle(Idle::Content::TurretsButtonName);
    GiveCoins(Number(Turret(1).CurrentUpgradeCost()));
    ASSERT_TRUE(Press("Upgrade Turret1"));
    Toggle(Idle::Content::TurretsButtonName);
    Toggle(Idle::Content::ModulesButtonName);
    ASSERT_NE(Engine::GameObject::Find("Fit Module Turret1"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("Fit Module Turret2"), nullptr);
    // Turret1 is the only turret owned, so its row comes first.
    const auto& row = *Find<Idle::Game::UI::ModulesWindow>().Rows()[0].Get();
    EXPECT_EQ(TextOf(row.fields._tmpCount), "Modules: 0");
    EXPECT_EQ(TextOf(row.fields._tmpDamage), "DMG: + 0%");
    // The open row must change its text as soon as the language does, without the window being
    // reopened.
    Idle::GameSpace::Localization::Instance()->SetLanguage(Engine::SystemLanguage::Russian);
    EXPECT_EQ(TextOf(row.fields._tmpCount), "Модули: 0");
}
