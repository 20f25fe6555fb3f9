/*
 * Takes an EnemyHealth component through showing, hitting and killing an enemy, and checks its
 * values and the events it raises. Init derives a base health from the level and fills the enemy
 * up to that base times a coefficient; hits count only once a show delay of 0.25 s has passed,
 * which the tests step through in frames of 0.1 s. The base is carried on from one Init to the
 * next, so a result must not depend on the levels visited before.
 */
#include "BattleTestSupport.h"

#include "battle/EnemyHealth.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::GameObject;
using Idle::Game::EnemyHealth;
using Idle::Game::ScientificNotation;

namespace {

// Every event of a health, in order: "change:<log10>", "init:<log10>", "destroy".
struct HealthLog {
    std::vector<std::string> lines;

    // The handlers capture this, so the log must not be moved, and they must be cleared if the
    // health goes on raising events after the log is gone.
    explicit HealthLog(EnemyHealth& health) {
        health.OnChange.Add([this](ScientificNotation v) { lines.push_back("change:" + Text(v)); });
        health.OnInitialized.Add([this](ScientificNotation v) { lines.push_back("init:" + Text(v)); });
        health.OnDestroy.Add([this] { lines.push_back("destroy"); });
    }
    // Zero has no logarithm, so it gets a text of its own.
    static std::string Text(ScientificNotation v) { return v.IsZero() ? "0" : std::to_string(Log10Of(v)); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Logarithm of 10 * 1.043^level, the base health expected at a level: level 1 gives 10.43. It
// stays a logarithm because level 250000 comes to about 10^4572, far more than a double can hold.
double BaseLog10(int level) {
    return 1 + level * std::log10(1.043);
}

} // namespace

class EnemyHealthTest : public BattleTest {
protected:
    // New for each test, since the fixture is built again each time, and so still at level zero
    // with no enemy shown.
    EnemyHealth& health = GameObject::Create("Health").AddComponent<EnemyHealth>();

    // Shows an enemy and lets the show delay pass.
    void ShowOpen(int level, double coef = 1, bool isBoss = false) {
        health.Init(level, coef, isBoss);
        Frames(3);
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_FALSE(health.IsDeath());
    }
};

TEST_F(EnemyHealthTest, StartsWithNoEnemyAndRefusesDamage) {
    HealthLog log(health);
    EXPECT_TRUE(health.Value().IsZero());
    // CurrentHealth is the base for the level, not what the enemy has left; that is Value. The
    // base of level zero, 10, is there before the first Init.
    EXPECT_NEAR(ToDouble(health.CurrentHealth()), 10, 1e-12);
    health.GetDamage(5);
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(EnemyHealthTest, FirstInitScalesFromLevelZeroAndAnnouncesChangeBeforeInitialized) {
    const struct {
        int level;
        double coef;
    } cases[] = {{1, 1}, {37, 3}, {1000, 2}, {250000, 1}};
    for (const auto& c : cases) {
        EnemyHealth& fresh = GameObject::Create("Fresh").AddComponent<EnemyHealth>();
        HealthLog log(fresh);
        fresh.Init(c.level, c.coef, false);
        const double expected = BaseLog10(c.level);
        // The tolerance grows with the logarithm, as rounding adds up over the levels: about 1e-9
        // at level 1, but about 4.6e-6 at level 250000.
        EXPECT_NEAR(Log10Of(fresh.CurrentHealth()), expected, 1e-9 * expected) << c.level;
        const double value = expected + std::log10(c.coef);
        EXPECT_NEAR(Log10Of(fresh.Value()), value, 1e-9 * value) << c.level;
        const std::string text = HealthLog::Text(fresh.Value());
        EXPECT_EQ(log.Take(), (std::vector<std::string>{"change:" + text, "init:" + text})) << c.level;
    }
}

TEST_F(EnemyHealthTest, BaseHealthFollowsTheLevelIncrementallyAlongAnyPath) {
    health.Init(40, 1, false);
    const ScientificNotation atForty = health.CurrentHealth();
    health.Init(40, 2, false);
    EXPECT_EQ(health.CurrentHealth().Mantissa(), atForty.Mantissa()); // same level: unchanged
    EXPECT_EQ(health.CurrentHealth().Order(), atForty.Order());
    EXPECT_NEAR(Log10Of(health.Value()), Log10Of(atForty) + std::log10(2), 1e-12); // reset to full
    health.Init(39, 1, false);
    EXPECT_NEAR(ToDouble(atForty) / ToDouble(health.CurrentHealth()), 1.043, 1e-12);
    // Goes up, down and twice to the same level; the base at 100 must match the direct formula in
    // spite of the detours.
    for (const int level : {7, 120, 3, 500, 500, 100}) health.Init(level, 1, false);
    EXPECT_NEAR(Log10Of(health.CurrentHealth()), BaseLog10(100), 1e-9);
}

TEST_F(EnemyHealthTest, BossHasFourTimesTheBaseHealth) {
    health.Init(99, 1, false);
    health.Init(100, 1, true);
    EXPECT_NEAR(ToDouble(health.Value()) / ToDouble(health.CurrentHealth()), 4, 1e-12);
    health.Init(100, 3, true);
    // The boss factor and the coefficient multiply: 4 * 3 = 12.
    EXPECT_NEAR(ToDouble(health.Value()) / ToDouble(health.CurrentHealth()), 12, 1e-12);
}

TEST_F(EnemyHealthTest, HitWithinShowDelayIsIgnored) {
    HealthLog log(health);
    health.Init(1, 1, false);
    // Throws away the events of Init, so that the next checks see only what the hits raise.
    log.Take();
    Frames(2); // 0.2 s of game time
    health.GetDamage(1);
    EXPECT_TRUE(log.Take().empty());
    // IsDeath is true during the show delay as well, not only after a kill.
    EXPECT_TRUE(health.IsDeath());
    Frames(1); // 0.3 s: the delay has passed
    health.GetDamage(1);
    EXPECT_EQ(log.Take().size(), 1u);
    EXPECT_NEAR(ToDouble(health.Value()), 10.43 - 1, 1e-9);
}

TEST_F(EnemyHealthTest, ShowDelaysAreNeverCancelled) {
    health.Init(1, 1, false); // t = 0
    Frames(2);
    health.Init(1, 1, false); // t = 0.2: its own delay ends at 0.45
    Frames(1);                // t = 0.3: the first delay still opens the enemy
    EXPECT_FALSE(health.IsDeath());
}

TEST_F(EnemyHealthTest, LeftoverShowDelayDoesNotReopenAKilledEnemy) {
    int destroyed = 0;
    health.OnDestroy.Add([&destroyed] { ++destroyed; });
    health.Init(1, 1, false); // t = 0
    Frames(2);
    health.Init(1, 1, false); // t = 0.2, delay until 0.45
    Frames(1);
    health.GetDamage(100); // killed at 0.3
    Frames(2);             // t = 0.5: the second delay has ended
    EXPECT_TRUE(health.IsDeath());
    health.GetDamage(1); // a tick or tap on the dead enemy is not a second kill
    EXPECT_EQ(destroyed, 1);
    health.Init(2, 1, false); // the next enemy waits for its own delay
    health.GetDamage(1);
    // With coefficient 1 a full enemy has exactly its base health, so equality shows that the hit
    // was refused.
    EXPECT_NEAR(ToDouble(health.Value()), ToDouble(health.CurrentHealth()), 1e-12);
    Frames(3);
    EXPECT_FALSE(health.IsDeath());
}

TEST_F(EnemyHealthTest, InitWhileAliveIsOpenToDamageAtOnce) {
    ShowOpen(5);
    health.Init(4, 1, false);
    health.GetDamage(1);
    // Adding the 1 back must give the full base. This proves that the hit counted without a frame
    // having passed since the second Init.
    EXPECT_NEAR(Log10Of(health.Value() + 1), Log10Of(health.CurrentHealth()), 1e-12);
}

TEST_F(EnemyHealthTest, InitBeforeTheComponentIsEnabledStillOpensAfterTheDelay) {
    GameObject& holder = GameObject::Create("Holder");
    holder.SetActive(false);
    EnemyHealth& early = holder.AddComponent<EnemyHealth>();
    early.Init(1, 1, false); // as from a creation step that runs before this component is enabled
    // No frame has run yet, so the delay is still whole: closed after 0.2 s, open after 0.3 s.
    holder.SetActive(true);
    Frames(2);
    EXPECT_TRUE(early.IsDeath());
    Frames(1);
    EXPECT_FALSE(early.IsDeath());
}

TEST_F(EnemyHealthTest, KillingHitReachesExactlyZeroOnceThenHitsAreIgnored) {
    // The first hit equals the health at level 1, the second is far larger. Neither may leave a
    // rounding remainder or a value below zero.
    for (const double hit : {10.43, 1e6}) {
        ShowOpen(1);
        HealthLog log(health);
        health.GetDamage(hit);
        EXPECT_TRUE(health.Value().IsZero());
        EXPECT_EQ(log.Take(), (std::vector<std::string>{"change:0", "destroy"})) << hit;
        health.GetDamage(hit);
        EXPECT_TRUE(log.Take().empty());
        // The log ends with this pass, and the next ShowOpen raises events before a new log
        // exists. Handlers left in place would write into a destroyed object.
        health.OnChange.Clear();
        health.OnInitialized.Clear();
        health.OnDestroy.Clear();
    }
}

TEST_F(EnemyHealthTest, HitsOfZeroOrSevenOrdersSmallerLeaveHealthButStillAnnounce) {
    health.Init(400, 1, false); // about 1.9e8
    Frames(3);
    HealthLog log(health);
    const ScientificNotation before = health.Value();
    // The second hit keeps the mantissa and lowers the order by 7, so it is one ten-millionth of
    // the health. The subtraction must then leave mantissa and order exactly as they were.
    for (const ScientificNotation hit :
         {ScientificNotation(), ScientificNotation(before.Mantissa(), before.Order() - 7)}) {
        health.GetDamage(hit);
        EXPECT_EQ(health.Value().Mantissa(), before.Mantissa());
        EXPECT_EQ(health.Value().Order(), before.Order());
    }
    EXPECT_EQ(log.Take().size(), 2u);
    health.GetDamage(ScientificNotation(before.Mantissa(), before.Order() - 6)); // six orders still count
    EXPECT_LT(health.Value(), before);
}

TEST_F(EnemyHealthTest, NegativeHitIsRefusedAliveOrDead) {
    const ScientificNotation negative = ScientificNotation::FromFields(-1, 0);
    // The dead case has to come first, because ShowOpen leaves the enemy alive for whatever
    // follows.
    for (const bool alive : {false, true}) {
        if (alive) ShowOpen(1);
        HealthLog log(health);
        const ScientificNotation before = health.Value();
        try {
            health.GetDamage(negative);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "The value cannot be less than zero");
        }
        // The refusal must come before anything is changed or announced, so value, state and log
        // are all compared with those before the call.
        EXPECT_EQ(health.Value().Mantissa(), before.Mantissa());
        EXPECT_EQ(health.IsDeath(), !alive);
        EXPECT_TRUE(log.Take().empty());
        health.OnChange.Clear();
        health.OnInitialized.Clear();
        health.OnDestroy.Clear();
    }
}
