#include "BattleTestSupport.h"

#include "battle/Enemy.h"
#include "battle/EnemyHealth.h"
#include "battle/EnemySpawner.h"
#include "battle/GameLevel.h"
#include "battle/LevelInformation.h"
#include "battle/PoolContainerNormalEnemy.h"
#include "core/Random.h"
#include "engine/Button.h"
#include "engine/Mesh.h"
#include "engine/World.h"
#include "state/GameInfo.h"
#include "state/SaveDocument.h"
#include "state/SavedGame.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using Engine::GameObject;
using Idle::Game::Enemy;
using Idle::Game::EnemyHealth;
using Idle::Game::GameInfo;
using Idle::Game::GameLevel;
using Idle::Game::LevelInformation;
using Idle::Game::ScientificNotation;

namespace {

// An enemy that always pays coins (group First) and grols (group Second).
std::string PayingEnemyJson(const std::string& type, int minimumLevel, int healthCoef) {
    return "{\"_weight\":1,\"EnemyType\":\"" + type + "\",\"HealthCoef\":" + std::to_string(healthCoef) +
           ",\"MinimumLevel\":" + std::to_string(minimumLevel) + ",\"NameEnemyKeyLoc\":\"" + type +
           "\",\"ListDrop\":[{\"_weight\":1,\"DropGroupType\":\"First\",\"RewardType\":\"Coins\",\"Amount\":"
           "2},"
           "{\"_weight\":1,\"DropGroupType\":\"Second\",\"RewardType\":\"Grols\",\"Amount\":0}]}";
}

std::shared_ptr<const Engine::Material> Look(const std::string& name) {
    return std::make_shared<Engine::Material>(Engine::Material{name, {0.5f, 0.5f, 0.5f, 1}, ""});
}

double BaseHealth(int level) {
    return 10 * std::pow(1.043, level);
}

} // namespace

// The level numbers and the level flow over a spawner with small asteroids and the boss asteroid
// (content of its own), on 0.1 s frames: a shown enemy opens to damage three frames after it comes,
// and a killed one has shrunk out three frames after its death.
class LevelFlow : public BattleTest {
protected:
    LevelFlow() {
        content.Write("Data/Enemy/Enemy/small.json", PayingEnemyJson("AsteroidSmall", 1, 1));
        content.Write("Data/Enemy/Bosses/boss.json", PayingEnemyJson("BossAsteroid", 100, 10));
        GameObject& templates = GameObject::Create("Templates");
        templates.SetActive(false);
        GameObject& root = GameObject::Create("Battle");
        root.SetActive(false);
        auto& pool = GameObject::Create("Enemy Pool", &root.GetTransform())
                         .AddComponent<Idle::Game::PoolContainerNormalEnemy>();
        Engine::Transform& parent = GameObject::Create("Enemy Parent", &root.GetTransform()).GetTransform();
        for (const EnemyType type :
             {EnemyType::AsteroidSmall, EnemyType::AsteroidMedium, EnemyType::BossAsteroid}) {
            GameObject& shape =
                GameObject::Create(std::string(Enums::NameOf(type)), &templates.GetTransform());
            auto& renderer = shape.AddComponent<Engine::MeshRenderer>();
            renderer.fields.mesh = Engine::Mesh::Cube();
            auto& enemy = shape.AddComponent<Enemy>();
            enemy.fields = {type, &renderer, {Look("Grey")}};
            pool.fields.listTemplateEnemy.emplace_back(&enemy);
        }
        health = &root.AddComponent<EnemyHealth>();
        spawner = &root.AddComponent<Idle::Game::EnemySpawner>();
        spawner->fields = {&pool, &parent};
        next = &GameObject::Create("Next", &root.GetTransform()).AddComponent<Engine::Button>();
        previous = &GameObject::Create("Previous", &root.GetTransform()).AddComponent<Engine::Button>();
        level = &root.AddComponent<GameLevel>();
        level->fields = {next, previous};
        flow = &root.AddComponent<LevelInformation>();
        flow->fields = {spawner, health, level};
        root.SetActive(true);
        Idle::Random::Seed(5);
    }

    // Starts as the game scene does, from a record at currentLevel with maxPassed below it.
    void Start(int currentLevel, int maxPassed) {
        auto document = Idle::Game::SavedGame::CreateStartSavedData();
        document.Level = {maxPassed, currentLevel};
        state = std::make_unique<GameInfo>(document);
        flow->Init(*state);
        spawner->Init();
        level->Init(state->Level());
    }

    // Waits for the show delay, then deals a killing hit.
    void Kill() {
        Frames(3);
        ASSERT_FALSE(health->IsDeath());
        health->GetDamage(ScientificNotation(1, 300));
    }

    // Counts the passes of the saved frontier from now on.
    [[nodiscard]] std::shared_ptr<int> CountPasses() const {
        auto passes = std::make_shared<int>(0);
        state->Level().OnChangeLevel.Add([passes](int) { ++*passes; });
        return passes;
    }

    // The one enemy on the field has grown in and stands at full size.
    static void ExpectOneFullSizeEnemy() {
        ASSERT_EQ(ActiveEnemies().size(), 1u);
        EXPECT_EQ(ActiveEnemies().front()->GetTransform().LocalScale(), (Engine::Vector3{1, 1, 1}));
    }

    static std::vector<Enemy*> ActiveEnemies() { return Engine::World::Current().FindObjectsOfType<Enemy>(); }

    ContentFolder content;
    std::unique_ptr<GameInfo> state;
    EnemyHealth* health = nullptr;
    Idle::Game::EnemySpawner* spawner = nullptr;
    Engine::Button* next = nullptr;
    Engine::Button* previous = nullptr;
    GameLevel* level = nullptr;
    LevelInformation* flow = nullptr;
};

TEST_F(LevelFlow, NewGameStartsAtLevelOneWithTheEnemyShownAndBothButtonsOff) {
    Start(1, 0);
    EXPECT_EQ(level->Value(), 1);
    EXPECT_EQ(level->MaxLevelPassed(), 1);
    EXPECT_FALSE(next->Interactable());
    EXPECT_FALSE(previous->Interactable());
    ASSERT_EQ(ActiveEnemies().size(), 1u);
    EXPECT_EQ(flow->EnemyData()->EnemyType, EnemyType::AsteroidSmall);
    EXPECT_NEAR(ToDouble(health->Value()), BaseHealth(1), 1e-9);
    int announced = 0;
    level->OnChange.Add([&announced](SecureInt) { ++announced; });
    next->Click();
    previous->Click();
    EXPECT_EQ(announced, 0); // neither button does anything at the ends
}

TEST_F(LevelFlow, FromAKillingHitToTheNextEnemyEventsComeInOrder) {
    std::vector<std::string> log;
    // Attached before the level flow, so they hear each announcement before the level flow does.
    level->OnChange.Add([&](SecureInt value) {
        log.push_back("level " + std::to_string(value) + " max " + std::to_string(level->MaxLevelPassed()) +
                      (ActiveEnemies().empty() ? " field empty" : " enemy shown"));
    });
    health->OnDestroy.Add([&] { log.push_back("destroy"); });
    Start(1, 0);
    log.clear();
    health->OnChange.Add(
        [&](ScientificNotation value) { log.push_back(value.IsZero() ? "health 0" : "health"); });
    health->OnInitialized.Add([&](ScientificNotation) { log.push_back("next enemy's health"); });
    state->Coins().OnChange.Add([&](ScientificNotation) { log.push_back("coins"); });
    state->Grols().OnChange.Add([&](ScientificNotation) { log.push_back("grols"); });
    state->Armament().Modules.OnChange.Add(
        [&](int, int max) { log.push_back("module room " + std::to_string(max)); });
    state->Level().OnChangeLevel.Add([&](int passed) {
        log.push_back("passed " + std::to_string(passed) +
                      (previous->Interactable() ? " buttons set" : " buttons old"));
    });
    Kill();
    EXPECT_EQ(log, (std::vector<std::string>{"health 0", "destroy", "coins", "grols", "module room 40"}));
    Frames(2);
    EXPECT_EQ(log.size(), 5u); // still shrinking
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"health 0", "destroy", "coins", "grols", "module room 40",
                                             "level 2 max 2 field empty", "health", "next enemy's health",
                                             "passed 1 buttons old"}));
    EXPECT_TRUE(previous->Interactable());
    EXPECT_FALSE(next->Interactable());
    EXPECT_EQ(state->Level().CurrentLevel(), 2);
    EXPECT_EQ(ActiveEnemies().size(), 1u);
    EXPECT_TRUE(health->IsDeath()); // the new enemy's show delay
}

TEST_F(LevelFlow, KillAtLevel99BringsTheBossOfLevel100WithFourTimesTheHealth) {
    Start(99, 98);
    EXPECT_FALSE(flow->IsBoss());
    Kill();
    Frames(3);
    EXPECT_EQ(level->Value(), 100);
    EXPECT_EQ(level->MaxLevelPassed(), 100);
    EXPECT_TRUE(flow->IsBoss());
    EXPECT_EQ(flow->EnemyData()->EnemyType, EnemyType::BossAsteroid);
    EXPECT_NEAR(ToDouble(health->Value()) / (BaseHealth(100) * 10 * 4), 1, 1e-12);
}

TEST_F(LevelFlow, BossComesBackAfterSteppingDownAndUpWhileItsLevelIsTheHighestReached) {
    Start(100, 99);
    EXPECT_TRUE(flow->IsBoss());
    previous->Click();
    EXPECT_EQ(level->Value(), 99);
    EXPECT_FALSE(flow->IsBoss());
    EXPECT_NEAR(ToDouble(health->Value()), BaseHealth(99), 1e-9);
    next->Click();
    EXPECT_TRUE(flow->IsBoss());
    EXPECT_EQ(ActiveEnemies().size(), 1u);
    Kill();
    Frames(3);
    EXPECT_EQ(level->Value(), 101);
    previous->Click();
    EXPECT_EQ(level->Value(), 100);
    EXPECT_FALSE(flow->IsBoss()); // passed: level 100 holds ordinary enemies now
}

TEST_F(LevelFlow, KillBelowTheHighestLevelBringsAnotherEnemyOfThatLevelAndChangesNothingElse) {
    Start(250, 249);
    for (int i = 0; i < 50; ++i) previous->Click();
    ASSERT_EQ(level->Value(), 200);
    EXPECT_FALSE(flow->IsBoss());
    EXPECT_TRUE(next->Interactable());
    EXPECT_TRUE(previous->Interactable());
    int passed = 0;
    state->Level().OnChangeLevel.Add([&passed](int) { ++passed; });
    std::vector<int> announced;
    level->OnChange.Add([&announced](SecureInt value) { announced.push_back(value); });
    Kill();
    Frames(3);
    EXPECT_TRUE(announced.empty()); // the same level: nothing to announce
    EXPECT_EQ(flow->Phase(), Idle::Game::EnemyPhase::Showing);
    EXPECT_EQ(level->MaxLevelPassed(), 250);
    EXPECT_EQ(state->Level().CurrentLevel(), 250);
    EXPECT_EQ(passed, 0);
    EXPECT_FALSE(flow->IsBoss());
    EXPECT_NEAR(ToDouble(health->Value()) / BaseHealth(200), 1, 1e-12);
}

// Regression: a frontier past the save reader's last level made the next start begin a new game.
TEST_F(LevelFlow, TheFrontierStopsAtTheSavesLastLevelAndPlaysOnThere) {
    constexpr int Last = Idle::Game::Data::SaveDocumentLimits::MaxLevel;
    Start(Last, Last - 1);
    Frames(3);
    health->GetDamage(ScientificNotation(1, 10'000'000));
    Frames(60);
    EXPECT_EQ(level->Value(), Last);
    EXPECT_EQ(state->Level().CurrentLevel(), Last);
    EXPECT_EQ(ActiveEnemies().size(), 1u) << "another enemy of the last level";
    const auto saved = Idle::Game::Data::FromJsonText<Idle::Game::Data::JsonSavedData>(
        Idle::Game::Data::ToJsonText(state->GetJsonData()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Level.CurrentLevel, Last);
}

// What the player clicks while a killed enemy shrinks out, and where the level numbers end.
struct HideClicks {
    const char* name;
    int startLevel;             // the frontier of the save
    int stepsDownFirst;         // steps down before the kill
    const char* clicks;         // 'p' previous, 'n' next, pressed one frame after the kill
    int viewed;                 // the level viewed after the hide
    int frontier;               // the frontier after the hide
    std::vector<int> announced; // the levels announced from the kill on
};

class LevelFlowHideClicks : public LevelFlow, public ::testing::WithParamInterface<HideClicks> {};

TEST_P(LevelFlowHideClicks, OnlyAKillAtTheFrontierPassesItWhateverIsClickedDuringTheHide) {
    const HideClicks& c = GetParam();
    content.Write("Data/Enemy/Enemy/medium.json", PayingEnemyJson("AsteroidMedium", 1, 2));
    // Every seed draws the enemy types differently: the hidden object is sometimes the one shown next.
    for (std::uint64_t seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        Start(c.startLevel, c.startLevel - 1); // again for every seed: a new save on the same field
        for (int i = 0; i < c.stepsDownFirst; ++i) previous->Click();
        Idle::Random::Seed(seed);
        const auto passes = CountPasses();
        std::vector<int> announced;
        const auto listening =
            level->OnChange.Add([&announced](SecureInt value) { announced.push_back(value); });
        Kill();
        Frames(1);
        for (const char* click = c.clicks; *click; ++click) (*click == 'p' ? previous : next)->Click();
        Frames(3);
        EXPECT_EQ(level->Value(), c.viewed);
        EXPECT_EQ(level->MaxLevelPassed(), c.frontier);
        EXPECT_EQ(state->Level().CurrentLevel(), c.frontier);
        EXPECT_EQ(*passes, c.frontier - c.startLevel);
        EXPECT_EQ(announced, c.announced);
        level->OnChange.Remove(listening);
        EXPECT_EQ(next->Interactable(), c.viewed != c.frontier);
        Frames(3);
        ExpectOneFullSizeEnemy();
        // The next level change after the hide loses nothing and passes nothing.
        next->Click();
        Frames(3);
        EXPECT_EQ(level->MaxLevelPassed(), c.frontier);
        EXPECT_EQ(*passes, c.frontier - c.startLevel);
        ExpectOneFullSizeEnemy();
    }
}

INSTANTIATE_TEST_SUITE_P(
    LevelFlow, LevelFlowHideClicks,
    ::testing::Values(HideClicks{"NoClickAtTheFrontier", 5, 0, "", 6, 6, {6}},
                      HideClicks{"StepDownAfterAFrontierKill", 5, 0, "p", 4, 6, {4}},
                      HideClicks{"TwoStepsDownAfterAFrontierKill", 5, 0, "pp", 3, 6, {4, 3}},
                      HideClicks{"DownAndUpAgainAfterAFrontierKill", 5, 0, "pn", 5, 6, {4, 5}},
                      HideClicks{"NoClickBelowTheFrontier", 5, 1, "", 4, 5, {}},
                      HideClicks{"NextAfterAKillBelowTheFrontier", 5, 1, "n", 5, 5, {5}},
                      HideClicks{"BossLevelAfterAKillJustBelowIt", 100, 1, "n", 100, 100, {100}}),
    [](const ::testing::TestParamInfo<HideClicks>& param) { return std::string(param.param.name); });

TEST_F(LevelFlow, BossShownByANextClickDuringTheHideStaysTheBossOfTheFrontier) {
    Start(100, 99);
    previous->Click();
    Kill();
    Frames(1);
    next->Click();
    EXPECT_TRUE(flow->IsBoss());
    Frames(6);
    EXPECT_TRUE(flow->IsBoss());
    EXPECT_EQ(level->Value(), 100);
    EXPECT_EQ(level->MaxLevelPassed(), 100);
    EXPECT_EQ(state->Level().CurrentLevel(), 100);
    EXPECT_NEAR(ToDouble(health->Value()) / (BaseHealth(100) * 10 * 4), 1, 1e-12);
}

TEST_F(LevelFlow, EnemyGoesFromShowingToFightingToLeavingAndTheNextOneShows) {
    EXPECT_EQ(flow->Phase(), Idle::Game::EnemyPhase::None);
    Start(3, 2);
    EXPECT_EQ(flow->Phase(), Idle::Game::EnemyPhase::Showing);
    Kill();
    EXPECT_EQ(flow->Phase(), Idle::Game::EnemyPhase::Leaving);
    Frames(1);
    previous->Click(); // the player leaves during the hide: the new enemy shows at once
    EXPECT_EQ(flow->Phase(), Idle::Game::EnemyPhase::Showing);
    Frames(3);
    EXPECT_EQ(flow->Phase(), Idle::Game::EnemyPhase::Fighting);
}

TEST_F(LevelFlow, KillOfAnEnemyOpenedEarlyCompletesTheKillBeforeItFirst) {
    Start(5, 4);
    Frames(1);
    previous->Click(); // level 4; the first show delay still runs and opens this enemy early
    Frames(2);
    ASSERT_FALSE(health->IsDeath());
    health->GetDamage(ScientificNotation(1, 300)); // below the frontier
    next->Click();                                 // the frontier, opened early the same way
    Frames(1);
    ASSERT_FALSE(health->IsDeath());
    const auto passes = CountPasses();
    health->GetDamage(ScientificNotation(1, 300)); // at the frontier, while the first kill is pending
    Frames(3);
    EXPECT_EQ(level->MaxLevelPassed(), 6);
    EXPECT_EQ(level->Value(), 6);
    EXPECT_EQ(*passes, 1);
    Frames(3);
    ExpectOneFullSizeEnemy();
}

TEST_F(LevelFlow, ChangingLevelDuringAFightLeavesExactlyOneEnemyOnTheField) {
    content.Write("Data/Enemy/Enemy/medium.json", PayingEnemyJson("AsteroidMedium", 1, 2));
    Start(10, 9);
    for (int i = 0; i < 40; ++i) {
        (i % 3 == 0 ? next : previous)->Click();
        if (i % 7 == 0) Frames(1);
        ASSERT_EQ(ActiveEnemies().size(), 1u) << i;
    }
    Frames(5);
    EXPECT_EQ(ActiveEnemies().size(), 1u);
}

TEST_F(LevelFlow, DestroyedLevelFlowNoLongerFollowsTheHealthOrTheLevels) {
    Start(3, 2);
    Frames(3);
    Engine::Destroy(*flow);
    Frames(1);
    health->GetDamage(ScientificNotation(1, 300));
    previous->Click();
    Frames(5);
    EXPECT_TRUE(state->Coins().Value().IsZero());
    EXPECT_EQ(level->Value(), 2);
    EXPECT_EQ(level->MaxLevelPassed(), 3);
}
