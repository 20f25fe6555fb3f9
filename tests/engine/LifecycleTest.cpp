/*
 * Fixes the order in which components are created, enabled, started, disabled and destroyed. A
 * sample scene or a few loose objects are set up with probes, something is switched, destroyed or
 * stepped, and the log is compared with the exact sequence expected. Two timings matter
 * throughout: switching an object on or off calls its components at once, while Start waits for a
 * frame and destruction for the end of one. Tests often take the log merely to drop the lines of
 * their own preparation.
 */
#include "EngineFixture.h"

#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"

using Engine::GameObject;

namespace {

// Builds: A (a1, a2) with child B (b1) and inactive child C (c1); root D (d1).
void BuildSample(CallLog& log) {
    auto probe = [&log](GameObject& o, const char* tag) {
        // The fields may be set after the component is added because a scene's components get
        // Awake only when the whole scene is built. Outside a scene build Awake comes while the
        // component is being added, which is why AddProbe passes the fields to the constructor
        // instead.
        o.AddComponent<Probe>().fields = {tag, &log, false};
    };
    GameObject& a = GameObject::Create("A");
    probe(a, "a1");
    probe(a, "a2");
    GameObject& b = GameObject::Create("B", &a.GetTransform());
    probe(b, "b1");
    GameObject& c = GameObject::Create("C", &a.GetTransform());
    probe(c, "c1");
    // Switched off while the scene is still being built, so c1 gets no Awake until the object is
    // first shown.
    c.SetActive(false);
    GameObject& d = GameObject::Create("D");
    probe(d, "d1");
}

// Deactivates an object from its Update in a chosen frame.
class Switcher : public Engine::Component {
public:
    Engine::GameObject* target = nullptr;
    bool activate = true;
    std::uint64_t frame = 1;
    void Update() override {
        // Acts in one frame only, and in either direction: activate decides whether the target is
        // switched on or off.
        if (Engine::Time::FrameCount() == frame && target) target->SetActive(activate);
    }
};

} // namespace

class Lifecycle : public EngineTest {
protected:
    void LoadSample() {
        app->SetBuildList({{"Sample", [this](Engine::Scene&) { BuildSample(log); }}});
        std::string error;
        ASSERT_TRUE(app->Open(error)) << error;
    }
    // Looks through the root objects and their direct children, no deeper, and throws when the
    // name is missing, so a caller gets a valid reference or a failed test.
    GameObject& Find(const std::string& name) {
        for (GameObject* root : Engine::SceneManager::ActiveScene().Roots()) {
            if (root->Name() == name) return *root;
            for (Engine::Transform* child : root->GetTransform().Children()) {
                if (child->GetGameObject().Name() == name) return child->GetGameObject();
            }
        }
        throw std::runtime_error("no object " + name);
    }
};

TEST_F(Lifecycle, NewSceneCreatesAllThenEnablesAllThenStartsBeforeFirstUpdate) {
    LoadSample();
    // Inactive C is not created; creation of the whole batch precedes enabling.
    EXPECT_EQ(log.Take(),
              "a1.Awake a2.Awake b1.Awake d1.Awake a1.OnEnable a2.OnEnable b1.OnEnable d1.OnEnable");
    Frames(1);
    EXPECT_EQ(log.Take(), "a1.Start a2.Start b1.Start d1.Start");
    Frames(1);
    // Start does not come a second time, and the sample's probes do not log updates.
    EXPECT_EQ(log.Take(), "");
}

TEST_F(Lifecycle, ActivationCreatesOnceAndDeactivationDisablesChildrenFirst) {
    LoadSample();
    Frames(1);
    log.Take();
    GameObject& a = Find("A");
    GameObject& c = Find("C");
    c.SetActive(true);
    // Both calls are made inside SetActive; the Start of c1 has to wait for a frame.
    EXPECT_EQ(log.Take(), "c1.Awake c1.OnEnable");
    // Switching off runs backwards through the tree, children before parents and later components
    // before earlier ones.
    a.SetActive(false);
    EXPECT_EQ(log.Take(), "c1.OnDisable b1.OnDisable a2.OnDisable a1.OnDisable");
    EXPECT_FALSE(c.ActiveInHierarchy());
    // C keeps its own setting while its parent is off, and so comes back along with it below.
    EXPECT_TRUE(c.ActiveSelf());
    a.SetActive(true);
    // Parents first this time, and no Awake, since these components were created before.
    EXPECT_EQ(log.Take(), "a1.OnEnable a2.OnEnable b1.OnEnable c1.OnEnable");
    Frames(1);
    // Only c1 still owed a Start: A was switched off before a frame could run it.
    EXPECT_EQ(log.Take(), "c1.Start");
}

TEST_F(Lifecycle, ObjectActivatedDuringUpdateStartsInTheNextFrame) {
    LoadSample();
    GameObject& c = Find("C");
    auto& switcher = Find("D").AddComponent<Switcher>();
    switcher.target = &c;
    switcher.frame = 1;
    // This is frame 0, in which the switcher does nothing yet.
    Frames(1);
    log.Take();
    Frames(1); // frame 1: D's switcher turns C on during the update phase
    EXPECT_EQ(log.Take(), "c1.Awake c1.OnEnable");
    Frames(1);
    EXPECT_EQ(log.Take(), "c1.Start");
    switcher.activate = false;
    // Frames 0 to 2 have run, so the next one is 3.
    switcher.frame = 3;
    Frames(1);
    EXPECT_EQ(log.Take(), "c1.OnDisable");
    EXPECT_FALSE(c.ActiveInHierarchy());
}

TEST_F(Lifecycle, DisabledComponentIsCreatedButNeitherEnabledNorStarted) {
    GameObject& o = GameObject::Create("O");
    Probe& p = o.AddComponent<Probe>(Probe::Fields{"p", &log, false});
    p.SetEnabled(false);
    Frames(2);
    // Adding the probe to an active object created and enabled it at once, before SetEnabled could
    // act. Two frames then pass without a Start, which comes only after it is enabled again.
    EXPECT_EQ(log.Take(), "p.Awake p.OnEnable p.OnDisable");
    p.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(log.Take(), "p.OnEnable p.Start");
}

TEST_F(Lifecycle, DestroyIsQueuedToFrameEndAndRunsInReverseOrder) {
    LoadSample();
    Frames(1);
    log.Take();
    GameObject& a = Find("A");
    // Brings c1 into play, so that the destruction has a created and enabled child to deal with.
    Find("C").SetActive(true);
    log.Take();
    Engine::Handle<GameObject> handle(&a);
    Engine::Handle<Probe> part(a.GetComponent<Probe>());
    Engine::Destroy(a);
    // Gone at once for handles and finds, though nothing has been called yet.
    EXPECT_FALSE(handle);
    EXPECT_FALSE(part);
    EXPECT_EQ(log.Take(), "");
    // Only d1 is left, as the search already ignores the components of the queued objects.
    EXPECT_EQ(app->GetWorld().FindObjectsOfType<Probe>().size(), 1u);
    Frames(1);
    // First everything under A is disabled, then everything is destroyed, both in reverse order.
    EXPECT_EQ(log.Take(), "c1.OnDisable b1.OnDisable a2.OnDisable a1.OnDisable "
                          "c1.OnDestroy b1.OnDestroy a2.OnDestroy a1.OnDestroy");
    EXPECT_EQ(Engine::SceneManager::ActiveScene().Roots().size(), 1u);
}

TEST_F(Lifecycle, SingleComponentDestroyLeavesItsObject) {
    GameObject& o = GameObject::Create("O");
    Probe& first = AddProbe(o, "p");
    AddProbe(o, "q");
    Frames(1);
    log.Take();
    Engine::Destroy(first);
    Frames(1);
    // The queued probe gets no Update in its last frame, while its neighbour on the same object
    // carries on.
    EXPECT_EQ(log.Take(), "q.Update p.OnDisable p.OnDestroy");
    ASSERT_EQ(o.Components().size(), 1u);
    Frames(1);
    EXPECT_EQ(log.Take(), "q.Update");
}

namespace {

// Subscribes to an event while enabled and destroys itself from inside its own handler.
class SelfDestroyer : public Engine::Component {
public:
    // Both pointers must stay valid for as long as the component lives: the event is used on
    // enabling and disabling, the counter on destruction.
    SelfDestroyer(Engine::Event<>& s, int& d) : source(&s), destroyed(&d) {}
    Engine::Event<>* source;
    int* destroyed;
    int calls = 0;
    void OnEnable() override { source->Add(this, &SelfDestroyer::Handle); }
    // The same owner and function as in OnEnable identify the handler to remove. Destruction
    // disables the component first, so the event does not keep a handler for it.
    void OnDisable() override { source->Remove(this, &SelfDestroyer::Handle); }
    void OnDestroy() override { ++*destroyed; }
    void Handle() {
        ++calls;
        Engine::Destroy(*this);
        // Still safe to touch: destruction waits for the end of the frame.
        ++calls;
    }
};

} // namespace

TEST_F(Lifecycle, ComponentMayDestroyItselfFromItsOwnEventHandler) {
    Engine::Event<> event;
    int destroyed = 0;
    GameObject& o = GameObject::Create("O");
    auto& self = o.AddComponent<SelfDestroyer>(event, destroyed);
    event.Raise();
    // One raise, counted before and after the call to Destroy.
    EXPECT_EQ(self.calls, 2);
    Frames(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(event.HasListeners());
    EXPECT_TRUE(o.Components().empty());
    event.Raise(); // nothing left to call
}

TEST_F(Lifecycle, PauseAndQuitReachDisabledComponentsButNotInactiveObjects) {
    GameObject& o = GameObject::Create("O");
    AddProbe(o, "on").fields.logUpdates = false;
    // Gets its OnEnable and OnDisable right here, so the shutdown has nothing left to disable on
    // it.
    AddProbe(o, "off").SetEnabled(false);
    GameObject& hidden = GameObject::Create("H");
    AddProbe(hidden, "hidden");
    // The probe was created while the object was still active. It therefore hears of neither pause
    // nor quit, but still gets its OnDestroy.
    hidden.SetActive(false);
    log.Take();
    Frames(1);
    log.Take();
    app->GetWorld().BroadcastPause(true);
    EXPECT_EQ(log.Take(), "on.Pause off.Pause");
    app->Shutdown();
    // Quit goes forwards and destruction backwards within the object. Only "on" is disabled, being
    // the one probe that was still enabled and active.
    EXPECT_EQ(log.Take(), "on.Quit off.Quit on.OnDisable off.OnDestroy on.OnDestroy hidden.OnDestroy");
}

// Regression: an object put under a parent that was already queued for destruction must go with
// it, not stay behind in the update list after its memory is freed.
TEST_F(Lifecycle, ObjectPlacedUnderAQueuedParentIsDestroyedWithIt) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& late = GameObject::Create("Late");
    Probe& probe = AddProbe(late, "late");
    probe.fields.logUpdates = false;
    Engine::Destroy(parent);
    // The parent is already queued but not yet destroyed, so the late object joins it in the same
    // frame.
    late.GetTransform().SetParent(&parent.GetTransform());
    Frames(1);
    // It still gets its Start in that frame, because the destruction comes at the end.
    EXPECT_EQ(log.Take(), "late.Awake late.OnEnable late.Start late.OnDisable late.OnDestroy");
    EXPECT_EQ(app->GetWorld().ComponentCount(), 0u);
    // Goes through the updates once more now that the probe is gone.
    Frames(1);
}
