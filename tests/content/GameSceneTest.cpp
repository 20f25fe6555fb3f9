#include "tests/game/GameFixture.h"
#include "ui/EnemyHealthDisplay.h"

#include "battle/Enemy.h"
#include "battle/EnemySpawner.h"
#include "battle/PoolContainerNormalEnemy.h"
#include "battle/TapParticle.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Graphic.h"
#include "engine/Mesh.h"
#include "engine/ParticleSystem.h"
#include "engine/InputScript.h"

#include <cmath>
#include <set>
#include <string>

using Engine::World;
using Idle::Game::EnemySpawner;
using Idle::Game::TapParticle;

namespace {

double ToDouble(Idle::Game::ScientificNotation value) {
    return value.Mantissa() * std::pow(10.0, value.Order());
}

} // namespace

// The shipped game scene, started as a new game.
class GameScene : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartGame();
    }

    void Play(const std::string& script) {
        backend->SetScript(Engine::InputScript::Parse(script, "game.input"));
        for (int i = 0; i < 10000 && !backend->ScriptFinished(); ++i) app->Frame();
        app->Frame();
    }

    // The tap command that lands on the shown enemy.
    static std::string TapOnEnemy() {
        const Engine::Vector3 screen =
            Engine::Camera::Main()->WorldToScreenPoint(Flow().ShownEnemy()->GetTransform().Position());
        return "tap " + std::to_string(screen.x) + " " + std::to_string(screen.y) + "\n";
    }
};

TEST_F(GameScene, TappingTheEnemyLowersItsHealthAndPlaysATapEffect) {
    Seconds(0.5); // the enemy has grown in and the show delay has passed
    Idle::Game::Enemy& enemy = *Flow().ShownEnemy();
    EXPECT_EQ(enemy.GetTransform().LocalScale(), (Engine::Vector3{1, 1, 1}));
    ASSERT_FALSE(Health().IsDeath());
    const double full = ToDouble(Health().Value());
    EXPECT_NEAR(full, 10.43, 1e-9); // level 1 opens only the small asteroid, of coefficient 1
    Play(TapOnEnemy());
    EXPECT_NEAR(ToDouble(Health().Value()), full - 1, 1e-9); // a tap deals 1 with no turrets
    bool playing = false;
    for (TapParticle* effect : World::Current().FindObjectsOfType<TapParticle>()) {
        const auto* particles = effect->GetGameObject().GetComponent<Engine::ParticleSystem>();
        playing = playing || (effect->IsPlaying() && particles->IsPlaying());
    }
    EXPECT_TRUE(playing);
    Seconds(1);
    EXPECT_TRUE(World::Current().FindObjectsOfType<TapParticle>().empty()); // back in the pool
}

TEST_F(GameScene, ElevenTapsKillTheFirstEnemyPayCoinsAndBringLevelTwo) {
    std::string script = "wait 0.5\n";
    for (int i = 0; i < 11; ++i) script += TapOnEnemy() + "wait 0.1\n";
    Play(script + "wait 0.3\n");
    EXPECT_EQ(Level().Value(), 2);
    EXPECT_FALSE(State().Coins().Value().IsZero());
    EXPECT_EQ(World::Current().FindObjectsOfType<Idle::Game::Enemy>().size(), 1u);
}

// The heads-up display follows the game: the balances of the save, the level, and the enemy's health
// as text and bar when a tap gets through the display to the enemy.
TEST_F(GameScene, HeadsUpDisplayShowsTheStateAndFollowsATapOnTheEnemy) {
    const auto label = [](const char* name) {
        return World::Current().FindActiveObject(name)->GetComponent<Engine::TextLabel>()->Text();
    };
    EXPECT_EQ(label("Coins Value"), "0");
    EXPECT_EQ(label("Grols Value"), "0");
    EXPECT_EQ(label("Gems Value"), "250");
    EXPECT_EQ(label("Level Value"), "1");
    Seconds(0.5);
    EXPECT_EQ(label("Health Value"), "11 / 11"); // 10.43, rounded up
    const auto& fill = *World::Current().FindActiveObject("Health Bar Fill")->GetComponent<Engine::Image>();
    EXPECT_EQ(fill.FillAmount(), 1);
    Play(TapOnEnemy());
    EXPECT_EQ(label("Health Value"), "10 / 11");
    EXPECT_LT(fill.FillAmount(), 1);
    EXPECT_EQ(label("DPS Value"), "0");
    EXPECT_EQ(label("Tap Value"), "1");
}

TEST_F(GameScene, LevelButtonsStepThroughTheInterfaceAndDoNotTapTheField) {
    KillEnemy();
    KillEnemy();
    ASSERT_EQ(Level().Value(), 3);
    Play(std::string("wait 0.3\nclick ") + Idle::Content::PreviousLevelButtonName + "\nwait 0.3\nclick " +
         Idle::Content::PreviousLevelButtonName + "\n");
    EXPECT_EQ(Level().Value(), 1);
    // Full: the clicks did not tap the field. (Level 3 opened the medium asteroid, which stays open.)
    EXPECT_NEAR(ToDouble(Health().Value()), 10.43 * Flow().EnemyData()->HealthCoef, 1e-9);
    Play(std::string("click ") + Idle::Content::NextLevelButtonName + "\n");
    EXPECT_EQ(Level().Value(), 2);
    EXPECT_EQ(Level().MaxLevelPassed(), 3);
}

TEST_F(GameScene, AStepDownClickedDuringTheShrinkOutKeepsTheLevelChosenAndStillPassesTheFrontier) {
    KillEnemy();
    ASSERT_EQ(Level().MaxLevelPassed(), 2);
    Seconds(0.3);
    Health().GetDamage(Idle::Game::ScientificNotation(1, 300)); // at the frontier
    Play(std::string("click ") + Idle::Content::PreviousLevelButtonName + "\nwait 0.5\n");
    EXPECT_EQ(Level().Value(), 1);
    EXPECT_EQ(Level().MaxLevelPassed(), 3);
    EXPECT_EQ(State().Level().CurrentLevel(), 3);
    EXPECT_EQ(Flow().Phase(), Idle::Game::EnemyPhase::Fighting);
}

// The shipped enemy data, read as the game reads it.
TEST_F(GameScene, ShippedEnemiesOpenAsDesignedAndEachHasATemplate) {
    EnemySpawner::GroupEnemy normal(EnemySpawner::_pathItemsEnemy);
    EnemySpawner::GroupEnemy bosses(EnemySpawner::_pathItemsBossesEnemy);
    EXPECT_EQ(normal.ClosedCount(), 3u);
    EXPECT_EQ(bosses.ClosedCount(), 2u);
    normal.TryAddNewEnemy(1);
    EXPECT_GE(normal.OpenCount(), 1u); // the first level has an enemy
    bosses.TryAddNewEnemy(99);
    EXPECT_EQ(bosses.OpenCount(), 0u);
    bosses.TryAddNewEnemy(100);
    ASSERT_EQ(bosses.OpenCount(), 1u);
    EXPECT_EQ(bosses.GetRandom().EnemyType, EnemyType::BossAsteroid);
    bosses.TryAddNewEnemy(1000);
    EXPECT_EQ(bosses.OpenCount(), 2u); // the mine comes later

    auto& pool = Find<Idle::Game::PoolContainerNormalEnemy>();
    for (const EnemyType type : {EnemyType::AsteroidSmall, EnemyType::AsteroidMedium,
                                 EnemyType::AsteroidLarge, EnemyType::BossAsteroid, EnemyType::BossMine}) {
        const Idle::Game::Enemy& enemy = pool.GetEnemy(type);
        EXPECT_EQ(enemy.EnemyType(), type);
        const auto& renderer = *enemy.fields.meshRenderer;
        EXPECT_GE(renderer.fields.materials.size(), 2u) << Enums::NameOf(type);
        EXPECT_GE(enemy.fields.listMaterials.size(), 2u) << Enums::NameOf(type);
        std::set<std::uint32_t> used;
        for (const auto& triangle : renderer.fields.mesh->triangles) used.insert(triangle.material);
        EXPECT_EQ(used.size(), renderer.fields.materials.size()) << Enums::NameOf(type);
        EXPECT_NE(enemy.GetGameObject().GetComponent<Engine::CircleCollider2D>(), nullptr);
    }
}
