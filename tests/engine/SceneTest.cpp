/*
 * Loads scenes from a two-entry build list and reads the order of callbacks from the log that the
 * probes share. A load is only a request until a frame ends; then the old scene is torn down
 * before the new one is built. Objects marked as survivors pass through untouched.
 */
#include "EngineFixture.h"

#include "engine/Scene.h"

using Engine::GameObject;
using Engine::SceneManager;

class Scenes : public EngineTest {
protected:
    // Positions in this list are the build indexes: 0 is Logo, which Open loads, and 1 is Game.
    Scenes() {
        app->SetBuildList({
            {"Logo",
             [this](Engine::Scene&) {
                 GameObject& keeper = GameObject::Create("Keeper");
                 keeper.AddComponent<Probe>().fields = {"keeper", &log, false};
                 keeper.MarkSurviveSceneLoads();
                 GameObject::Create("LogoOnly").AddComponent<Probe>().fields = {"logo", &log, false};
             }},
            {"Game",
             [this](Engine::Scene&) {
                 GameObject::Create("GameOnly").AddComponent<Probe>().fields = {"game", &log, false};
             }},
        });
        std::string error;
        EXPECT_TRUE(app->Open(error)) << error;
    }
};

TEST_F(Scenes, LoadReplacesTheSceneAtFrameEndAndKeepsSurvivors) {
    // Keeper is created first but wakes second, because survivors come after the objects of the
    // active scene.
    EXPECT_EQ(log.Take(), "logo.Awake keeper.Awake logo.OnEnable keeper.OnEnable");
    Frames(1);
    log.Take();
    SceneManager::LoadScene(1);
    // The old scene stays active until the frame ends, so code after the call still works with
    // Logo.
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Logo");
    Frames(1);
    // Keeper is missing from the log: it is neither disabled nor woken a second time.
    EXPECT_EQ(log.Take(), "logo.OnDisable logo.OnDestroy game.Awake game.OnEnable");
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Game");
    EXPECT_EQ(SceneManager::ActiveScene().BuildIndex(), 1);
    const auto probes = app->GetWorld().FindObjectsOfType<Probe>();
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->fields.tag, "game"); // the active scene comes before the survivors
    EXPECT_EQ(probes[1]->fields.tag, "keeper");
}

TEST_F(Scenes, AsyncLoadCompletesAtTheEndOfTheNextFrame) {
    Frames(1);
    log.Take();
    Engine::SceneLoad load = SceneManager::LoadSceneAsync(1);
    int completions = 0;
    load.OnCompleted().Add([&] { ++completions; });
    // An asynchronous load takes one frame more than LoadScene: Logo is still active after this
    // one.
    Frames(1);
    EXPECT_FALSE(load.IsDone());
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Logo");
    Frames(1);
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Game");
    Frames(2);
    // Further frames must not report the same completion again.
    EXPECT_EQ(completions, 1);
}

TEST_F(Scenes, LoadingAnUnknownPositionFails) {
    SceneManager::LoadScene(7);
    // LoadScene accepts position 7 without checking it; the error comes when the frame carries out
    // the load.
    EXPECT_THROW(Frames(1), std::out_of_range);
}
