/*
 * Checks what the field shows of the turrets: which stand there, how bright they are, what a
 * damage tick sets flying and whether all fit the screen. Tests store a game before starting it,
 * since the turrets come from the save, and then read the field through the fixture's helpers.
 * UntilTick stops in the very frame of a damage tick, so shots and numbers can be counted before
 * they land or fade.
 */
#include "tests/upgrades/UpgradesFixture.h"

#include "battle/DamageDealer.h"
#include "battle/PeriodicDamage.h"
#include "content/BoosterContent.h"
#include "content/Hud.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "ui/FlyingLabel.h"
#include "ui/TurretsOnField.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using Idle::Game::UI::TurretsOnField;

class TurretsOnFieldTest : public UpgradesTest {
protected:
    static TurretsOnField& Field() { return Find<TurretsOnField>(); }

    // The turrets standing on the field now, by object name.
    static std::vector<std::string> Standing() {
        std::vector<std::string> names;
        // The field holds an object for each of the 25 turrets, bought or not; being active is
        // what tells a standing one.
        for (const auto& turret : Field().Turrets())
            if (turret->GetGameObject().ActiveSelf()) names.push_back(turret->GetGameObject().Name());
        return names;
    }
    static float LightOf(int number) {
        // Turret numbers start at 1 and the list at 0. The red channel alone serves as the measure
        // of brightness.
        return Field().Turrets().at(static_cast<std::size_t>(number - 1))->GetColor().r;
    }
    // The texts of the turret damage numbers flying now.
    static std::vector<std::string> TickNumbers() {
        std::vector<std::string> texts;
        for (const auto* label : Engine::World::Current().FindObjectsOfType<Idle::Game::UI::FlyingLabel>())
            if (label->IsFlying() && label->GetGameObject().Name() == "Turret Damage Number")
                texts.push_back(label->fields.label->Text());
        return texts;
    }
    // Runs frames up to and including the next tick of the passive damage clock.
    void UntilTick() {
        bool ticked = false;
        auto tick = Find<Idle::Game::PeriodicDamage>().OnTick.Connect([&ticked] { ticked = true; });
        // The flag is tested before each frame, so no frame runs after the tick. The limit of 200
        // ends the wait if no tick comes, and the assertion then leaves only this helper, not the
        // calling test.
        for (int i = 0; i < 200 && !ticked; ++i) app->Frame();
        ASSERT_TRUE(ticked);
    }
};

TEST_F(TurretsOnFieldTest, BoughtTurretsStandOnTheFieldWithTheirIconsAndModulesBrightenThem) {
    // The third value is the number of fitted modules: Turret2 has three and Turret1 none, so
    // Turret2 must be the brighter one.
    StoreGame({{"Turret1", 5}, {"Turret2", 1, 3}});
    StartGame();
    ASSERT_EQ(Field().Turrets().size(), 25u);
    EXPECT_EQ(Standing(), (std::vector<std::string>{"Turret1 On Field", "Turret2 On Field"}));
    EXPECT_EQ(Field().Turrets()[0]->GetSprite(), Turret(1).ArmamentData()->Icon);
    EXPECT_GT(LightOf(2), LightOf(1));

    Toggle(Idle::Content::TurretsButtonName);
    GiveCoins(Number(Turret(3).CurrentUpgradeCost()));
    ASSERT_TRUE(Press("Upgrade Turret3"));
    EXPECT_EQ(Standing().size(), 3u); // at once, in the frame of the purchase
    Toggle(Idle::Content::TurretsButtonName);

    const float before = LightOf(1);
    Toggle(Idle::Content::ModulesButtonName);
    GiveGrols(20);
    ASSERT_TRUE(Press("Fit Module Turret1"));
    EXPECT_GT(LightOf(1), before);
    // Starting from 0 also demands that a turret without modules is not black. Brightness must
    // rise with each module yet never pass 1, so the steps have to shrink.
    float last = 0;
    for (int modules = 0; modules <= 40; ++modules) {
        const float light = TurretsOnField::Brightness(modules);
        EXPECT_GT(light, last) << modules;
        EXPECT_LE(light, 1.0f) << modules;
        last = light;
    }
}

TEST_F(TurretsOnFieldTest, EachTickThatLandsFiresOneShotATurretAndOneNumberOfItsTotal) {
    StoreGame({{"Turret1", 5}, {"Turret2", 2}, {"Turret3", 1}});
    StartGame();
    Seconds(0.5); // the first enemy is open to damage
    // At 1, 3 and 8 damage per upgrade the total is 5 x 1 + 2 x 3 + 1 x 8 = 19, and a single
    // number shows it instead of one per turret.
    const auto dps = Find<Idle::Game::DamageDealer>().GrossValue();
    UntilTick();
    EXPECT_EQ(Field().ShotsFlying(), 3u);
    EXPECT_EQ(TickNumbers(), std::vector<std::string>{dps.ToString()});
    Seconds(0.5); // the shots have landed; the number still rises
    EXPECT_EQ(Field().ShotsFlying(), 0u);
    EXPECT_EQ(TickNumbers().size(), 1u);
}

TEST_F(TurretsOnFieldTest, WithoutTurretsATickShowsNothing) {
    StartGame();
    Seconds(0.5);
    // The damage clock ticks without turrets too, so the checks below follow a real tick rather
    // than a mere wait.
    UntilTick();
    EXPECT_TRUE(Standing().empty());
    EXPECT_EQ(Field().ShotsFlying(), 0u);
    EXPECT_TRUE(TickNumbers().empty());
}

TEST_F(TurretsOnFieldTest, TwentyFiveTurretsFitTheirRingWithoutOverlapAtEveryWindowShape) {
    std::vector<TurretRecord> all;
    for (int i = 1; i <= 25; ++i) all.push_back({"Turret" + std::to_string(i), 1});
    StoreGame(all);
    StartGame();
    ASSERT_EQ(Standing().size(), 25u);
    const auto rectOf = [](const char* name) {
        return Engine::World::Current().FindActiveObject(name)->GetRectTransform()->WorldRect();
    };
    const auto overlap = [](const Engine::Rect& a, const Engine::Rect& b) {
        return !Engine::Intersect(a, b).IsEmpty();
    };
    for (const auto& [width, height] :
         {std::pair{540, 960}, {720, 1280}, {540, 1200}, {1080, 2400}, {960, 960}}) {
        Engine::Screen::SetSize(width, height);
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const Engine::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
        // These parts move with the window, so their rectangles are read again for each size,
        // after SetSize.
        const Engine::Rect hud[] = {rectOf("Enemy Health"), rectOf(Idle::Content::AdsRewardButtonName),
                                    rectOf(Idle::Content::HudBottomName)};
        std::vector<Engine::Rect> rects;
        for (const auto& turret : Field().Turrets()) rects.push_back(turret->GetGameObject().GetRectTransform()->WorldRect());
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const Engine::Rect& r = rects[i];
            // Half a pixel of slack absorbs rounding in the layout.
            EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= screen.width + 0.5f &&
                        r.y + r.height <= screen.height + 0.5f)
                << size << " turret " << i + 1;
            for (const Engine::Rect& part : hud) EXPECT_FALSE(overlap(rects[i], part)) << size << " turret " << i + 1;
            // Starting after i compares each pair once, 300 pairs for 25 turrets, and never a
            // turret with itself.
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(overlap(rects[i], rects[j])) << size << " turrets " << i + 1 << ", " << j + 1;
        }
    }
    Engine::Screen::SetSize(540, 960); // the screen is process-wide
}

} // namespace
