/*
 * Runs the real battle scene without a window and checks it through its components: a tap, a kill,
 * and the shipped enemy data with its templates. The fixture opens the scene, and each test then
 * advances it by whole frames, so waits are exact: 30 frames are half a second. Objects are looked
 * up in the current world after at least one frame has run.
 */
#include "BattleTestSupport.h"

#include "battle/EnemyHealth.h"
#include "battle/EnemySpawner.h"
#include "battle/PoolContainerNormalEnemy.h"
#include "battle/TapParticle.h"
#include "content/BattleFieldStart.h"
#include "content/BattleScene.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"
#include "engine/backend/headless/InputScript.h"

#include <set>
#include <string>

using Engine::GameObject;
using Engine::World;
using Idle::Game::EnemyHealth;
using Idle::Game::EnemySpawner;
using Idle::Game::TapParticle;

// The battle field scene on the headless backend at 60 frames per second, with the shipped content.
class BattleScene : public ::testing::Test {
protected:
    BattleScene() {
        auto backend = std::make_unique<Engine::HeadlessBackend>(1.0 / 60);
        // The application takes ownership of the backend, so this raw pointer is kept for
        // scripting input and is valid only while app lives.
        backend_ = backend.get();
        app = std::make_unique<Engine::Application>(std::move(backend));
        app->SetBuildList({Content::BattleSceneEntry()});
        std::string error;
        // ASSERT macros cannot be used in a constructor, so a failed open is recorded as a
        // non-fatal failure and the test body still runs.
        if (!app->Open(error)) ADD_FAILURE() << error;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame();
    }

    template <class T>
    T& Find() {
        // Throws when nothing is found, which ends the test with a message instead of
        // dereferencing an empty result.
        const auto found = World::Current().FindObjectsOfType<T>();
        if (found.empty()) throw std::logic_error("missing component");
        return *found.front();
    }

    std::unique_ptr<Engine::Application> app;
    Engine::HeadlessBackend* backend_ = nullptr;
};

TEST_F(BattleScene, TappingTheEnemyLowersItsHealthAndPlaysATapEffect) {
    Frames(30); // half a second: the enemy has grown in and the show delay has passed
    auto& health = Find<EnemyHealth>();
    auto& start = Find<Content::BattleFieldStart>();
    ASSERT_NE(start.ShownEnemy(), nullptr);
    Idle::Game::Enemy& enemy = *start.ShownEnemy();
    EXPECT_EQ(enemy.GetTransform().LocalScale(), (Engine::Vector3{1, 1, 1}));
    ASSERT_FALSE(health.IsDeath());
    // Read before the tap, because the later check is on the difference: 10.43 should become 9.43.
    const double full = ToDouble(health.Value());
    EXPECT_NEAR(full, 10.43, 1e-9); // level 1 opens only the small asteroid, of coefficient 1

    // The script takes screen coordinates, so the enemy's world position is projected through the
    // main camera; the tap then follows the enemy if the layout changes.
    const Engine::Vector3 screen =
        Engine::Camera::Main()->WorldToScreenPoint(enemy.GetTransform().Position());
    backend_->SetScript(Engine::InputScript::Parse(
        "tap " + std::to_string(screen.x) + " " + std::to_string(screen.y) + "\n", "battle.input"));
    Frames(2);
    EXPECT_NEAR(ToDouble(health.Value()), full - 1, 1e-9); // a tap deals 1 with no turrets
    bool playing = false;
    // One effect is enough, but it has to report itself as playing and have its particle system
    // running as well.
    for (TapParticle* effect : World::Current().FindObjectsOfType<TapParticle>()) {
        const auto* particles = effect->GetGameObject().GetComponent<Engine::ParticleSystem>();
        playing = playing || (effect->IsPlaying() && particles->IsPlaying());
    }
    EXPECT_TRUE(playing);
    Frames(60);
    EXPECT_TRUE(World::Current().FindObjectsOfType<TapParticle>().empty()); // back in the pool
}

TEST_F(BattleScene, KilledEnemyShrinksOutAndTheNextOneComes) {
    Frames(30);
    auto& health = Find<EnemyHealth>();
    int initialised = 0;
    // Added once the first enemy is already up, so the count covers just the enemies that follow
    // it.
    health.OnInitialized.Add([&initialised](Idle::Game::ScientificNotation) { ++initialised; });
    // Far more than the roughly 10 health of a first-level enemy, so a single hit kills it.
    health.GetDamage(1e6);
    EXPECT_TRUE(health.IsDeath());
    Frames(30);
    // Exactly one new enemy within half a second; 2 would mean that the replacement was itself
    // replaced. The same health component is alive again, so it is reused for the next enemy.
    EXPECT_EQ(initialised, 1);
    EXPECT_FALSE(health.IsDeath());
    EXPECT_NE(Find<Content::BattleFieldStart>().ShownEnemy(), nullptr);
}

// The shipped enemy data, read as the game reads it.
TEST_F(BattleScene, ShippedEnemiesOpenAsDesignedAndEachHasATemplate) {
    Frames(1);
    // These groups are built by the test from the shipped paths, so opening enemies in them is
    // counted from zero.
    EnemySpawner::GroupEnemy normal(EnemySpawner::_pathItemsEnemy);
    EnemySpawner::GroupEnemy bosses(EnemySpawner::_pathItemsBossesEnemy);
    EXPECT_EQ(normal.ClosedCount(), 3u);
    EXPECT_EQ(bosses.ClosedCount(), 2u);
    normal.TryAddNewEnemy(1);
    EXPECT_GE(normal.OpenCount(), 1u); // the first level has an enemy
    bosses.TryAddNewEnemy(99);
    // Levels 99 and 100 sit on either side of the boundary: no boss is open at the first and one
    // at the second.
    EXPECT_EQ(bosses.OpenCount(), 0u);
    bosses.TryAddNewEnemy(100);
    ASSERT_EQ(bosses.OpenCount(), 1u);
    // With a single boss open the random pick has one possible result, which makes this check
    // repeatable.
    EXPECT_EQ(bosses.GetRandom().EnemyType, EnemyType::BossAsteroid);
    bosses.TryAddNewEnemy(1000);
    EXPECT_EQ(bosses.OpenCount(), 2u); // the mine comes later

    auto& pool = Find<Idle::Game::PoolContainerNormalEnemy>();
    // The five types match the counts above, three normal enemies and two bosses.
    for (const EnemyType type : {EnemyType::AsteroidSmall, EnemyType::AsteroidMedium,
                                 EnemyType::AsteroidLarge, EnemyType::BossAsteroid, EnemyType::BossMine}) {
        const Idle::Game::Enemy& enemy = pool.GetEnemy(type);
        EXPECT_EQ(enemy.EnemyType(), type);
        const auto& renderer = *enemy.fields.meshRenderer;
        EXPECT_GE(renderer.fields.materials.size(), 2u) << Enums::NameOf(type);
        EXPECT_GE(enemy.fields.listMaterials.size(), 2u) << Enums::NameOf(type);
        // Collects the distinct material indexes used by the triangles. With three materials and
        // triangles using only 0 and 1, the set has size 2 and the check fails, which exposes a
        // material that no triangle shows.
        std::set<std::uint32_t> used;
        for (const auto& triangle : renderer.fields.mesh->triangles) used.insert(triangle.material);
        EXPECT_EQ(used.size(), renderer.fields.materials.size()) << Enums::NameOf(type);
        EXPECT_NE(enemy.GetGameObject().GetComponent<Engine::CircleCollider2D>(), nullptr);
    }
}
