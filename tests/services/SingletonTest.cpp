/*
 * Checks how Singleton finds, creates and keeps one instance per class, and what becomes of
 * services when the application quits or a scene is replaced. Instance() is called with components
 * placed in the scene beforehand or with none, and a counting service shows how often a component
 * woke. ServicesTest gives each test a fresh application and environment, and lowers the shared
 * quit flag again after a test that shut the application down.
 */
#include "services/Singleton.h"
#include "services/DisablingComponent.h"
#include "services/PersistentObject.h"
#include "tests/services/ServicesFixture.h"

#include "engine/Scene.h"

#include <gtest/gtest.h>

namespace Idle::GameSpace {

// A service that counts its creation steps.
class CountingService final : public Singleton<CountingService> {
public:
    // Static, so it outlives a single test; the fixture's constructor sets it back to zero before
    // each one.
    inline static int created = 0;

protected:
    void OnAwake() override { ++created; }
};

// A second service class, never placed in a scene.
class OtherService final : public Singleton<OtherService> {};

} // namespace Idle::GameSpace

using Engine::GameObject;
using Idle::GameSpace::CountingService;
using Idle::GameSpace::OtherService;

namespace {

class SingletonTest : public ServicesTest {
protected:
    SingletonTest() { CountingService::created = 0; }

    // Asks IsAlive() because the vector still points to components that Instance() has destroyed
    // since.
    static int Live(const std::vector<CountingService*>& all) {
        int live = 0;
        for (const auto* s : all) live += s->IsAlive() ? 1 : 0;
        return live;
    }
};

TEST_F(SingletonTest, FullNamesUseDotsBetweenNamespaces) {
    EXPECT_EQ(Idle::Services::TypeFullName<CountingService>(), "Idle.GameSpace.CountingService");
    EXPECT_EQ(Idle::Services::TypeFullName<PersistentObject>(), "PersistentObject");
}

TEST_F(SingletonTest, NoneInTheSceneCreatesOneOnANamedObjectAndKeepsReturningIt) {
    CountingService* first = CountingService::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "(Singleton)Idle.GameSpace.CountingService");
    EXPECT_EQ(CountingService::created, 1);

    // A second component that comes into being beside the recorded one is neither destroyed nor
    // returned: the recorded one is not searched again.
    auto& extra = GameObject::Create("Extra").AddComponent<CountingService>();
    EXPECT_EQ(CountingService::Instance(), first);
    EXPECT_TRUE(extra.IsAlive());
    EXPECT_EQ(Engine::FindObjectsOfType<CountingService>().size(), 2u);
}

TEST_F(SingletonTest, FirstLookupKeepsTheFirstOfThreeAndDestroysTheOthers) {
    std::vector<CountingService*> placed;
    for (const char* name : {"A", "B", "C"})
        placed.push_back(&GameObject::Create(name).AddComponent<CountingService>());
    EXPECT_EQ(CountingService::Instance(), placed[0]);
    EXPECT_EQ(Live(placed), 1);
    // The components go, not their objects.
    EXPECT_NE(GameObject::Find("B"), nullptr);
    EXPECT_EQ(GameObject::Find("(Singleton)Idle.GameSpace.CountingService"), nullptr);
}

TEST_F(SingletonTest, ADestroyedInstanceIsLookedForAgain) {
    CountingService* first = CountingService::Instance();
    Engine::Destroy(first->GetGameObject());
    auto& placed = GameObject::Create("Placed").AddComponent<CountingService>();
    // The recorded instance is gone, so the scene is searched again and the placed component is
    // found before a new one would be made.
    EXPECT_EQ(CountingService::Instance(), &placed);
    Frames(1);
    Engine::Destroy(placed);
    CountingService* created = CountingService::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_NE(created, &placed);
    // One made by the first lookup, one placed by hand, one made after the placed one was
    // destroyed: 1 + 1 + 1 = 3.
    EXPECT_EQ(CountingService::created, 3);
}

TEST_F(SingletonTest, AfterQuitNoServiceIsFoundOrCreated) {
    ASSERT_NE(CountingService::Instance(), nullptr);
    EXPECT_FALSE(Singleton<>::Quitting());
    // Shutdown raises the quit flag, which stops Instance() both for a class with a recorded
    // instance and for one without.
    app->Shutdown();
    EXPECT_TRUE(Singleton<>::Quitting());
    EXPECT_EQ(CountingService::Instance(), nullptr);
    EXPECT_EQ(OtherService::Instance(), nullptr); // never looked up before
}

TEST_F(SingletonTest, DisablingComponentDisablesEveryComponentItselfIncludedAtQuit) {
    GameObject& holder = GameObject::Create("Holder");
    auto& disabling = holder.AddComponent<DisablingComponent>();
    GameObject& other = GameObject::Create("Other");
    AddProbe(other, "other");
    GameObject& hidden = GameObject::Create("Hidden");
    AddProbe(hidden, "hidden");
    hidden.SetActive(false);
    Frames(1);
    // Drops the messages of waking and of the first frame, so the next Take() holds only what the
    // quit caused.
    log.Take();
    disabling.OnApplicationQuit();
    // The hidden probe stays silent because its object was already inactive. The disabling
    // component has no probe, so its own state is read directly.
    EXPECT_EQ(log.Take(), "other.OnDisable");
    EXPECT_FALSE(disabling.Enabled());
}

TEST_F(SingletonTest, PersistentObjectSurvivesASceneLoad) {
    app->SetBuildList(
        {{"One", [](Engine::Scene&) { GameObject::Create("Keeper").AddComponent<PersistentObject>(); }},
         {"Two", [](Engine::Scene&) {}}});
    // The numbers are positions in the build list: 0 loads One, which makes Keeper, and 1 replaces
    // it with the empty Two.
    app->GetWorld().LoadNow(0);
    app->GetWorld().LoadNow(1);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
}

} // namespace
