/*
 * Checks how enemies are drawn by level and weight from content files, and how the object for each
 * one is shown, spun, hidden and used again. The fixture builds templates, a pool and a spawner; a
 * test then writes its enemy files, calls Init on the spawner and spawns. Spawn puts an object of
 * the drawn type under the parent and gives its data back through the second argument. Once hidden
 * or returned, the object is switched off, and hiding puts it back under the pool.
 */
#include "BattleTestSupport.h"

#include "battle/Enemy.h"
#include "battle/EnemySpawner.h"
#include "battle/PoolContainerNormalEnemy.h"
#include "core/Random.h"
#include "engine/Mesh.h"
#include "engine/Tween.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::GameObject;
using Idle::Game::Enemy;
using Idle::Game::EnemySpawner;
using Idle::Game::PoolContainerNormalEnemy;
using Idle::Game::Data::EnemyData;

namespace {

// The looks differ in nothing but their name, which is what the tests tell them apart by.
std::shared_ptr<const Engine::Material> Look(const std::string& name) {
    return std::make_shared<Engine::Material>(Engine::Material{name, {0.5f, 0.5f, 0.5f, 1}, ""});
}

} // namespace

// A spawner with a template for every enemy type but BossMine, over a content folder of its own.
class Spawning : public BattleTest {
protected:
    Spawning() {
        GameObject& templates = GameObject::Create("Templates");
        // Stays switched off throughout, so that the templates themselves are not shown as
        // enemies.
        templates.SetActive(false);
        GameObject& root = GameObject::Create("Battle");
        // Kept inactive while the parts are added, because their fields are filled in only after
        // AddComponent. The root is switched on when the pool and the spawner are complete.
        root.SetActive(false);
        pool =
            &GameObject::Create("Enemy Pool", &root.GetTransform()).AddComponent<PoolContainerNormalEnemy>();
        parent = &GameObject::Create("Enemy Parent", &root.GetTransform()).GetTransform();
        // Away from the origin, so that the position of a spawned enemy proves it was placed at
        // the parent.
        parent->SetPosition({1, 2, 0});
        for (const EnemyType type : {EnemyType::AsteroidSmall, EnemyType::AsteroidMedium,
                                     EnemyType::AsteroidLarge, EnemyType::BossAsteroid}) {
            GameObject& shape =
                GameObject::Create(std::string(Enums::NameOf(type)), &templates.GetTransform());
            auto& renderer = shape.AddComponent<Engine::MeshRenderer>();
            renderer.fields.mesh = Engine::Mesh::Cube();
            renderer.fields.materials = {Look("Base"), Look("Crater")};
            auto& enemy = shape.AddComponent<Enemy>();
            // Base is not among the three looks, so finding it on a spawned enemy would mean that
            // no look was drawn.
            enemy.fields = {type, &renderer, {Look("Grey"), Look("Brown"), Look("Dark")}};
            pool->fields.listTemplateEnemy.emplace_back(&enemy);
        }
        spawner = &root.AddComponent<EnemySpawner>();
        spawner->fields = {pool, parent};
        root.SetActive(true);
        // A fixed seed gives the same draws on each run, so the counts below do not fail now and
        // then by chance.
        Idle::Random::Seed(7);
    }

    // Spawns count ordinary enemies at level and counts the types drawn.
    std::map<EnemyType, int> Draw(int level, int count) {
        std::map<EnemyType, int> drawn;
        for (int i = 0; i < count; ++i) {
            const EnemyData* data = nullptr;
            // The enemy before is not returned first: the spawner is simply asked again while that
            // one is still shown.
            Enemy& enemy = spawner->Spawn(level, data);
            EXPECT_EQ(enemy.EnemyType(), data->EnemyType);
            ++drawn[data->EnemyType];
        }
        return drawn;
    }

    // As a member it exists before the constructor body runs and lasts until the test is over.
    ContentFolder content;
    // This pointer and the two below own nothing; they point into the scene that the constructor
    // builds.
    PoolContainerNormalEnemy* pool = nullptr;
    Engine::Transform* parent = nullptr;
    EnemySpawner* spawner = nullptr;
};

TEST_F(Spawning, GroupSortsByMinimumLevelKeepingTheLoaderOrderAndOpensOnlyForward) {
    // Loader order is by path: a (level 10), b (level 1), c (level 1).
    content.Write("Data/Enemy/Enemy/a.json", EnemyJson("AsteroidLarge", 1, 10));
    content.Write("Data/Enemy/Enemy/b.json", EnemyJson("AsteroidMedium", 1, 1));
    content.Write("Data/Enemy/Enemy/c.json", EnemyJson("AsteroidSmall", 1, 1));
    EnemySpawner::GroupEnemy group("Data/Enemy/Enemy/");
    EXPECT_EQ(group.OpenCount(), 0u);
    // Nothing is open until TryAddNewEnemy has been called, and a draw from no enemies throws
    // instead of returning an empty result.
    EXPECT_THROW((void)group.GetRandom(), std::out_of_range);
    // Sorted by minimum level the order is b, c, a, so level 5 opens the first two and a, which
    // needs level 10, stays closed.
    group.TryAddNewEnemy(5);
    ASSERT_EQ(group.OpenCount(), 2u);
    EXPECT_EQ(group.ClosedCount(), 1u);
    group.TryAddNewEnemy(3);
    EXPECT_EQ(group.OpenCount(), 2u);
    group.TryAddNewEnemy(10);
    EXPECT_EQ(group.OpenCount(), 3u);
    group.TryAddNewEnemy(1);
    EXPECT_EQ(group.OpenCount(), 3u); // open for good
}

TEST_F(Spawning, SpawnDrawsOnlyAmongEnemiesTheLevelHasOpened) {
    content.Write("Data/Enemy/Enemy/a.json", EnemyJson("AsteroidSmall", 1, 1));
    content.Write("Data/Enemy/Enemy/b.json", EnemyJson("AsteroidMedium", 1, 1));
    content.Write("Data/Enemy/Enemy/c.json", EnemyJson("AsteroidLarge", 1, 10));
    spawner->Init();
    const auto early = Draw(5, 200);
    EXPECT_EQ(early.count(EnemyType::AsteroidLarge), 0u);
    // Both have weight 1, so 200 draws without one of them would point to a fault and not to bad
    // luck.
    EXPECT_GT(early.at(EnemyType::AsteroidSmall), 0);
    EXPECT_GT(early.at(EnemyType::AsteroidMedium), 0);
    (void)Draw(10, 1);
    const auto later = Draw(3, 200); // back at a lower level: all three stay open
    EXPECT_EQ(later.size(), 3u);
}

TEST_F(Spawning, WeightsDecideHowOftenEachEnemyComes) {
    content.Write("Data/Enemy/Enemy/a.json", EnemyJson("AsteroidSmall", 3, 1));
    content.Write("Data/Enemy/Enemy/b.json", EnemyJson("AsteroidMedium", 1, 1));
    content.Write("Data/Enemy/Enemy/c.json", EnemyJson("AsteroidLarge", 0, 1));
    spawner->Init();
    const auto drawn = Draw(1, 4000);
    EXPECT_EQ(drawn.count(EnemyType::AsteroidLarge), 0u);
    // The weights 3, 1 and 0 add up to 4, so the small one should get 3/4 of the draws. Over 4000
    // draws the standard deviation of that share is about 0.007, which puts the tolerance of 0.03
    // more than four deviations away.
    EXPECT_NEAR(drawn.at(EnemyType::AsteroidSmall) / 4000.0, 0.75, 0.03);
}

TEST_F(Spawning, SpawnAlsoOpensBossesSoALaterBossDrawFindsThem) {
    content.Write("Data/Enemy/Enemy/a.json", EnemyJson("AsteroidSmall", 1, 1));
    // The last argument is the health coefficient, which the drawn data must show at the end.
    content.Write("Data/Enemy/Bosses/boss.json", EnemyJson("BossAsteroid", 1, 100, 10));
    spawner->Init();
    const EnemyData* data = nullptr;
    EXPECT_THROW(spawner->SpawnBoss(99, data), std::out_of_range); // no boss open yet
    (void)spawner->Spawn(100, data);
    EXPECT_EQ(spawner->BossEnemy()->OpenCount(), 1u);
    Enemy& boss = spawner->SpawnBoss(100, data);
    EXPECT_EQ(boss.EnemyType(), EnemyType::BossAsteroid);
    EXPECT_EQ(data->HealthCoef, 10);
}

TEST_F(Spawning, SameTypeDrawnAgainReusesItsObjectShownAfreshFromNothing) {
    content.Write("Data/Enemy/Enemy/a.json", EnemyJson("AsteroidSmall", 1, 1));
    spawner->Init();
    const EnemyData* data = nullptr;
    Enemy& first = spawner->Spawn(1, data);
    EXPECT_TRUE(first.GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(first.GetTransform().Parent(), parent);
    EXPECT_EQ(first.GetTransform().Position(), (Engine::Vector3{1, 2, 0}));
    EXPECT_EQ(first.GetTransform().LocalScale(), (Engine::Vector3{0, 0, 0}));
    Frames(3); // grown in over 0.25 s
    EXPECT_EQ(first.GetTransform().LocalScale(), (Engine::Vector3{1, 1, 1}));
    std::set<std::string> looks;
    std::set<std::string> rotations;
    for (int i = 0; i < 30; ++i) {
        Enemy& again = spawner->Spawn(1, data);
        EXPECT_EQ(&again, &first);
        // No frame runs inside this loop, so the zero scale was set by Spawn itself and not by an
        // animation step.
        EXPECT_EQ(again.GetTransform().LocalScale(), (Engine::Vector3{0, 0, 0}));
        const Engine::MeshRenderer& renderer = *again.fields.meshRenderer;
        EXPECT_EQ(renderer.fields.materials.size(), 2u); // only the first material is the drawn look
        EXPECT_EQ(renderer.fields.materials[1]->name, "Crater");
        looks.insert(renderer.GetMaterial()->name);
        const Engine::Vector3 angles = again.GetTransform().LocalRotation().EulerAngles();
        rotations.insert(std::to_string(angles.x) + "," + std::to_string(angles.y));
    }
    EXPECT_EQ(looks, (std::set<std::string>{"Brown", "Dark", "Grey"}));
    // Asks for more than 20 different rotations out of 30, which leaves room for repeats but fails
    // if the object keeps one rotation.
    EXPECT_GT(rotations.size(), 20u);
}

TEST_F(Spawning, TypeWithoutTemplateIsRefusedAndNothingIsShown) {
    content.Write("Data/Enemy/Enemy/mine.json", EnemyJson("BossMine", 1, 1));
    spawner->Init();
    const EnemyData* data = nullptr;
    try {
        (void)spawner->Spawn(1, data);
        ADD_FAILURE() << "spawned";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Object reference does not point to an instance of an object");
    }
    // The error must come before an object is attached or data is written, so that the caller is
    // not left with half an enemy.
    EXPECT_EQ(parent->ChildCount(), 0u);
    EXPECT_EQ(data, nullptr);
}

TEST_F(Spawning, HideShrinksThenReturnsTheObjectBeforeTheCallback) {
    content.Write("Data/Enemy/Enemy/a.json", EnemyJson("AsteroidSmall", 1, 1));
    spawner->Init();
    const EnemyData* data = nullptr;
    for (const bool withCallback : {true, false}) {
        Enemy& enemy = spawner->Spawn(1, data);
        // Lets the growing end first, so that it does not run against the shrinking.
        Frames(3);
        std::vector<std::string> seen;
        if (withCallback) {
            // Notes the state at the moment of the call. The callback holds seen and enemy by
            // reference, so both must last until the animation ends, which happens within the
            // three frames below.
            enemy.HideAnimation(
                0.25f, [&] { seen.push_back(enemy.GetGameObject().ActiveSelf() ? "shown" : "returned"); });
        } else {
            enemy.HideAnimation(0.25f);
        }
        // 0.2 s of the 0.25 s have passed: the enemy is still shown and the callback has not run.
        // One more frame goes past the end.
        Frames(2);
        EXPECT_TRUE(enemy.GetGameObject().ActiveSelf());
        EXPECT_TRUE(seen.empty());
        Frames(1);
        EXPECT_FALSE(enemy.GetGameObject().ActiveSelf());
        EXPECT_EQ(enemy.GetTransform().Parent(), &pool->GetTransform());
        // A single entry also shows that the callback runs just once.
        EXPECT_EQ(seen, withCallback ? std::vector<std::string>{"returned"} : std::vector<std::string>{});
    }
}

TEST_F(Spawning, ShownEnemySpinsEndlesslyAndStopsWhenHidden) {
    content.Write("Data/Enemy/Enemy/a.json", EnemyJson("AsteroidSmall", 1, 1));
    spawner->Init();
    const EnemyData* data = nullptr;
    Enemy& enemy = spawner->Spawn(1, data);
    Frames(3);
    const Engine::Quaternion before = enemy.GetTransform().LocalRotation();
    Frames(1);
    // One frame is 0.1 s of a 20 s spin, so the turn is small; the limit only has to rule out
    // rounding noise.
    EXPECT_GT(Engine::Quaternion::Angle(before, enemy.GetTransform().LocalRotation()), 1e-3f);
    Frames(210); // past the end of the first 20 s spin: another has begun
    // Exactly one tween: the growing has ended, and the new spin has taken the place of the old
    // one instead of joining it.
    EXPECT_EQ(Engine::Tweener::Current().Count(), 1u);
    enemy.Return();
    // The spin has no end of its own, so Return has to remove it; otherwise it would go on turning
    // an object nobody sees.
    EXPECT_EQ(Engine::Tweener::Current().Count(), 0u);
    const Engine::Quaternion stopped = enemy.GetTransform().LocalRotation();
    Frames(2);
    EXPECT_EQ(enemy.GetTransform().LocalRotation(), stopped);
}
