#include "BattleTestSupport.h"

#include "battle/DamageDealer.h"
#include "battle/EnemyHealth.h"
#include "battle/IDamageReporter.h"
#include "battle/PeriodicDamage.h"
#include "engine/MonotonicClock.h"
#include "engine/WallClock.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

using Engine::GameObject;
using Engine::TimeSpan;
using Idle::Game::DamageDealer;
using Idle::Game::EnemyHealth;
using Idle::Game::IDamageReporter;
using Idle::Game::PeriodicDamage;
using Idle::Game::ScientificNotation;

namespace {

// A damage source that reports what the test tells it, as a turret row does.
struct Row final : IDamageReporter {
    ScientificNotation damage;
    void Set(double next) {
        OnChangeDamage.Raise(damage, next);
        damage = next;
    }
};

// Matches a list of doubles element by element, up to rounding of the big-number operations.
auto Near(std::vector<double> expected) {
    return testing::Pointwise(testing::DoubleNear(1e-9), std::move(expected));
}

} // namespace

class PassiveDamage : public BattleTest {
protected:
    PassiveDamage() : useWall(wall), use(clock) {}

    // A health with an open enemy of 1,000 health, a clock of the given period and a dealer on both.
    DamageDealer& Build(double range) {
        GameObject& battle = GameObject::Create("Battle");
        battle.SetActive(false); // fields first, as a scene builder fills them
        health = &battle.AddComponent<EnemyHealth>();
        periodic = &battle.AddComponent<PeriodicDamage>();
        periodic->fields.range = range;
        auto& dealer = battle.AddComponent<DamageDealer>();
        dealer.fields = {health, periodic};
        battle.SetActive(true); // the first tick is due now + range
        health->Init(0, 100, false);
        Frames(3);
        dealer.OnChange.Add([this](ScientificNotation v) { changes.push_back(ToDouble(v)); });
        health->OnChange.Add([this](ScientificNotation v) { healthChanges.push_back(ToDouble(v)); });
        return dealer;
    }

    // Lets time pass on both clocks and runs one frame.
    void Step(double seconds) {
        wall.Advance(TimeSpan::FromSeconds(seconds));
        clock.Advance(TimeSpan::FromSeconds(seconds));
        Frames(1);
    }

    // Central European summer time, a second before it ends.
    // A clock of one-second ticks with a turret on it; the ticks counted from now.
    int& CountTicks() {
        DamageDealer& dealer = Build(1);
        dealer.Init({&turret});
        turret.Set(1);
        periodic->OnTick.Add([this] { ++tickCount; });
        return tickCount;
    }

    Row turret;
    int tickCount = 0;
    Engine::VirtualWallClock wall{Engine::DateTime::FromParts(2024, 10, 27, 2, 59, 59), TimeSpan::FromSeconds(7200)};
    Engine::ScopedWallClock useWall;
    Engine::VirtualMonotonicClock clock;
    Engine::ScopedMonotonicClock use;
    EnemyHealth* health = nullptr;
    PeriodicDamage* periodic = nullptr;
    std::vector<double> changes;
    std::vector<double> healthChanges;
};

TEST_F(PassiveDamage, RunningSumFollowsEveryReportAtOnce) {
    DamageDealer& dealer = Build(1);
    Row first, second;
    dealer.Init({&first, &second});
    first.Set(100);
    second.Set(50);
    first.Set(120); // a row going from 100 to 120 adds 20
    EXPECT_THAT(changes, Near({100, 150, 170}));
    EXPECT_DOUBLE_EQ(ToDouble(dealer.GrossValue()), 170);
    second.Set(0);
    EXPECT_DOUBLE_EQ(ToDouble(dealer.GrossValue()), 120);
}

TEST_F(PassiveDamage, BoostMultipliesTheSumAndAnnouncesEveryWrite) {
    DamageDealer& dealer = Build(1);
    Row row;
    dealer.Init({&row});
    row.Set(100);
    changes.clear();
    dealer.SetBoost(1.5);
    dealer.SetBoost(1.5);
    EXPECT_THAT(changes, Near({150, 150}));
    row.Set(200);
    EXPECT_DOUBLE_EQ(ToDouble(dealer.GrossValue()), 300);
}

TEST_F(PassiveDamage, EachTickDealsOnePeriodOfDamage) {
    const struct {
        double range;
        double perTick;
    } cases[] = {{1, 150}, {0.5, 75}};
    for (const auto& c : cases) {
        DamageDealer& dealer = Build(c.range);
        Row row;
        dealer.Init({&row});
        row.Set(100);
        dealer.SetBoost(1.5);
        healthChanges.clear();
        Step(c.range - 0.01); // not yet due
        EXPECT_TRUE(healthChanges.empty()) << c.range;
        Step(0.01);
        Step(c.range);
        EXPECT_THAT(healthChanges, Near({1000 - c.perTick, 1000 - 2 * c.perTick})) << c.range;
        Destroy(dealer.GetGameObject());
        Frames(1);
    }
}

TEST_F(PassiveDamage, WithoutTurretsTicksStillHitWithZero) {
    DamageDealer& dealer = Build(1);
    dealer.Init({});
    EXPECT_TRUE(dealer.GrossValue().IsZero());
    Step(1);
    EXPECT_THAT(healthChanges, Near({1000}));
}

// The turrets ticked on local wall time: when daylight saving ended they stopped for an hour.
TEST_F(PassiveDamage, WallClockChangesNeitherStopNorSpeedTheTicks) {
    int& ticks = CountTicks();
    const struct {
        const char* change;
        void (*apply)(Engine::VirtualWallClock&);
    } clockChanges[] = {
        {"daylight saving ends", [](auto& c) { c.SetUtcOffset(TimeSpan::FromSeconds(3600)); }},
        {"another time zone", [](auto& c) { c.SetUtcOffset(TimeSpan::FromSeconds(9 * 3600)); }},
        {"the clock set back an hour", [](auto& c) { c.Advance(-TimeSpan::FromSeconds(3600)); }},
        {"the clock set forward a day", [](auto& c) { c.Advance(TimeSpan::FromSeconds(86400)); }},
    };
    for (const auto& c : clockChanges) {
        ticks = 0;
        c.apply(wall);
        for (int i = 0; i < 6; ++i) Step(0.5);
        EXPECT_EQ(ticks, 3) << c.change;
    }
}

TEST_F(PassiveDamage, AStalledFrameLoopNeverCatchesUp) {
    int& ticks = CountTicks();
    Step(1);
    EXPECT_EQ(ticks, 1);
    Step(86400); // a day without a frame: one tick, not 86,400
    EXPECT_EQ(ticks, 2);
    Frames(3); // the next is due a full period after the tick
    EXPECT_EQ(ticks, 2);
    Step(1);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(healthChanges.size(), 3u);
}

TEST_F(PassiveDamage, DisabledDealerDealsNothingButKeepsTheSum) {
    DamageDealer& dealer = Build(1);
    Row row;
    dealer.Init({&row});
    dealer.SetEnabled(false);
    row.Set(40);
    Step(1);
    EXPECT_TRUE(healthChanges.empty());
    EXPECT_DOUBLE_EQ(ToDouble(dealer.GrossValue()), 40);
    dealer.SetEnabled(true);
    Step(1);
    EXPECT_THAT(healthChanges, Near({960}));
}

TEST_F(PassiveDamage, DestroyedDealerLetsGoOfEveryRow) {
    DamageDealer& dealer = Build(1);
    Row first, second;
    dealer.Init({&first, &second});
    first.OnChangeDamage.Add([](ScientificNotation, ScientificNotation) {});
    Destroy(dealer.GetGameObject());
    Frames(1);
    EXPECT_TRUE(first.OnChangeDamage.HasListeners()); // only the dealer's handler went
    first.OnChangeDamage.Clear();
    EXPECT_FALSE(first.OnChangeDamage.HasListeners());
    EXPECT_FALSE(second.OnChangeDamage.HasListeners());
}

TEST_F(PassiveDamage, PeriodThatIsNotPositiveIsRefused) {
    for (const double range : {0.0, -1.0}) {
        GameObject& holder = GameObject::Create("Clock");
        holder.SetActive(false);
        holder.AddComponent<PeriodicDamage>().fields.range = range;
        EXPECT_THROW(holder.SetActive(true), std::invalid_argument) << range;
    }
}
