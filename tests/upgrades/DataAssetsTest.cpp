/*
 * Checks the upgrade data in two ways: the shipped assets must load with the expected contents,
 * and broken JSON must be refused with a DataAssetError. The broken texts are built in the tests
 * and handed straight to the loaders for a single resource or text, so no game is started and the
 * tests share no state. For turrets and the video limit the error must also name the field at
 * fault.
 */
#include "battle/DataAsset.h"
#include "engine/Resources.h"
#include "upgrades/ArmamentData.h"
#include "upgrades/CatalystData.h"
#include "upgrades/RewardedVideoData.h"

#include <gtest/gtest.h>

TEST(UpgradeData, TheShippedAssetsCoverEveryTurretInOrderAndEveryCatalyst) {
    const auto turrets = Idle::Game::Data::LoadArmamentDataFolder();
    ASSERT_EQ(turrets.size(), 25u);
    for (std::size_t i = 0; i < turrets.size(); ++i) {
        // The loaded order is the turret order: index 0 holds type 1 and index 24 holds type 25.
        EXPECT_EQ(static_cast<int>(turrets[i]->ArmamentType), static_cast<int>(i + 1));
        // The first turret has no predecessor, and i - 1 would wrap around for an unsigned zero.
        if (i == 0) continue;
        EXPECT_TRUE(turrets[i]->Damage > turrets[i - 1]->Damage) << i;
        EXPECT_TRUE(turrets[i]->StartPriceUpgrade > turrets[i - 1]->StartPriceUpgrade) << i;
    }
    EXPECT_EQ(Idle::Game::Data::LoadCatalystDataFolder().size(), 4u);
}

TEST(UpgradeData, ABrokenTurretAssetNamesItsField) {
    // The valid fields without the outer braces. Each case appends its own rest, which begins with
    // a comma, and the braces are added when the resource is built, so a case differs from a valid
    // asset in one point only.
    const std::string good = R"("NameKeyLoc": "Armament_Turret1", "Damage": {"_mantissa": 1, "_order": 0},
        "StartPriceUpgrade": {"_mantissa": 1, "_order": 1})";
    const struct {
        std::string rest;
        const char* field;
    } cases[] = {
        {R"(, "ArmamentType": "NULL", "Icon": "Turret1.svg")", "ArmamentType"},
        {R"(, "ArmamentType": "Turret26", "Icon": "Turret1.svg")", "ArmamentType"},
        {R"(, "ArmamentType": "Turret1", "Icon": "NoSuchIcon.svg")", "Icon"},
        {R"(, "ArmamentType": "Turret1", "Icon": "../../etc/passwd")", "Icon"},
        {R"(, "ArmamentType": "Turret1")", "Icon"},
        {R"(, "ArmamentType": "Turret1", "Icon": "Turret1.svg", "Extra": 1)", "Extra"},
    };
    for (const auto& c : cases) {
        const Engine::TextResource resource{"Broken", "Data/Armaments/Broken.json",
                                            "{" + good + c.rest + "}"};
        try {
            (void)Idle::Game::Data::LoadArmamentData(resource);
            // Reached only when the loader accepted the broken asset. An exception of another type
            // is not caught here and fails the test as well.
            ADD_FAILURE() << c.rest;
        } catch (const Idle::Game::Data::DataAssetError& error) {
            EXPECT_EQ(error.Field(), c.field) << error.what();
        }
    }
}

TEST(UpgradeData, ACatalystPriceThatWouldShrinkIsRefused) {
    // The factor is 9 x 10^-1 = 0.9, so a start price of 100 would fall to 90 after one level.
    const Engine::TextResource resource{
        "Broken", "Data/Catalysts/Broken.json",
        R"({"NameKeyLoc": "Catalyst_MainDamage", "CatalystType": "MainDamage", "StartValue": 5,
            "StartPriceUpgrade": {"_mantissa": 1, "_order": 2}, "CoefCostUpgrade": {"_mantissa": 9, "_order": -1},
            "Icon": "CatalystMainDamage.svg"})"};
    EXPECT_THROW((void)Idle::Game::Data::LoadCatalystData(resource), Idle::Game::Data::DataAssetError);
}

TEST(UpgradeData, TheLimitOnVideosIsShippedAndABrokenOneNamesItsField) {
    const Idle::Game::RewardedVideoLimit shipped = Idle::Game::Data::LoadRewardedVideoLimit();
    EXPECT_EQ(shipped.maxVideos, 4);
    EXPECT_EQ(shipped.period, Engine::TimeSpan::FromSeconds(24 * 3600.0));
    // The cases cover zero for each number, a period of a billion hours (over a hundred thousand
    // years), a missing field and an unknown one.
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"MaxVideos": 0, "PeriodHours": 24})", "MaxVideos"},
        {R"({"MaxVideos": 4, "PeriodHours": 0})", "PeriodHours"},
        {R"({"MaxVideos": 4, "PeriodHours": 1e9})", "PeriodHours"},
        {R"({"MaxVideos": 4})", "PeriodHours"},
        {R"({"MaxVideos": 4, "PeriodHours": 24, "Extra": 1})", "Extra"},
    };
    for (const auto& c : cases) {
        try {
            (void)Idle::Game::Data::ReadRewardedVideoLimit(c.text, "Data/Boosters/Broken.json");
            ADD_FAILURE() << c.text;
        } catch (const Idle::Game::Data::DataAssetError& error) {
            EXPECT_EQ(error.Field(), c.field) << error.what();
        }
    }
}
