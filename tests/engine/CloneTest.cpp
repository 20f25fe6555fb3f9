/*
 * Checks that cloning an object gives an independent copy of its components, fields and children,
 * with references inside the template redirected to the copy. The fixture builds an inactive
 * template whose Holder points at one Probe inside it and one outside, and the probes log their
 * life-cycle calls. The tests read that log and the Holder's own counter to tell when a copy
 * wakes: on activation for an inactive template, within the clone call for an active one.
 */
#include "EngineFixture.h"

#include "engine/Graphic.h"

using Engine::GameObject;

namespace {

// A template part that refers to a component inside its own template.
class Holder : public Engine::Component {
public:
    struct Fields {
        int number = 0;
        Engine::Handle<Probe> inner;
        Engine::Handle<Probe> outside;
    };
    Fields fields;
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }

protected:
    // Both handles are offered to the map, which changes only those whose target was cloned too;
    // the component need not know which is which.
    void OnCloned(const Engine::CloneMap& map) override {
        map.Remap(fields.inner);
        map.Remap(fields.outside);
    }
};

} // namespace

class Cloning : public EngineTest {
protected:
    // Template: T (Holder) with child Inner (Probe), inactive so that it never runs itself.
    Cloning() : original(GameObject::Create("T")), outsider(GameObject::Create("Outside")) {
        // Must come before the components are added, or they would wake at once and the counts of
        // 0 below would fail.
        original.SetActive(false);
        holder = &original.AddComponent<Holder>();
        GameObject& inner = GameObject::Create("Inner", &original.GetTransform());
        inner.GetTransform().SetLocalPosition({1, 2, 3});
        Probe& innerProbe = AddProbe(inner, "inner");
        holder->fields = {42, &innerProbe, &AddProbe(outsider, "outside")};
        // The outside probe sits on an active object and has already logged its start; this drops
        // those entries so that each test begins with an empty log.
        log.Take();
    }

    GameObject& original;
    GameObject& outsider;
    Holder* holder = nullptr;
};

TEST_F(Cloning, CopyHasItsOwnFieldsPartsAndChildren) {
    GameObject& copy = Engine::Clone(original);
    copy.SetActive(true);
    auto* copied = copy.GetComponent<Holder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, holder);
    EXPECT_EQ(copied->fields.number, 42);
    // Inside references follow the copy; outside ones stay.
    ASSERT_TRUE(copied->fields.inner);
    EXPECT_EQ(&copied->fields.inner->GetGameObject().GetTransform().Parent()->GetGameObject(), &copy);
    EXPECT_EQ(copied->fields.outside.Get(), holder->fields.outside.Get());
    EXPECT_EQ(copy.GetTransform().GetChild(0).LocalPosition(), (Engine::Vector3{1, 2, 3}));

    // Changes to the copy must not reach the template, neither in its fields nor in its child's
    // transform.
    copied->fields.number = 7;
    copy.GetTransform().GetChild(0).SetLocalPosition({});
    EXPECT_EQ(holder->fields.number, 42);
    EXPECT_EQ(original.GetTransform().GetChild(0).LocalPosition(), (Engine::Vector3{1, 2, 3}));

    Engine::Destroy(copy);
    // Runs a frame so that the destruction is complete before the template's own inner probe is
    // checked.
    Frames(1);
    EXPECT_TRUE(holder->fields.inner);
    EXPECT_EQ(holder->awakeCount, 0);
}

TEST_F(Cloning, CopyOfAnInactiveTemplateWaitsForActivation) {
    // Cloning through a component copies its whole object and returns the matching component. The
    // new parent is active, yet the copy keeps the template's inactive state.
    Holder& copied = Engine::Clone(*holder, &outsider.GetTransform());
    EXPECT_EQ(copied.awakeCount, 0);
    EXPECT_EQ(log.Take(), "");
    EXPECT_EQ(&copied.GetGameObject().GetTransform().Parent()->GetGameObject(), &outsider);
    copied.GetGameObject().SetActive(true);
    EXPECT_EQ(copied.awakeCount, 1);
    EXPECT_EQ(log.Take(), "inner.Awake inner.OnEnable");
}

TEST_F(Cloning, ActiveTemplateCopyIsCreatedAndEnabledAtOnce) {
    GameObject& live = GameObject::CreateUi("Live");
    auto& image = live.AddComponent<Engine::Image>();
    image.fields.color = {1, 0, 0, 0.5f};
    live.GetRectTransform()->SetSizeDelta({30, 40});
    AddProbe(live, "live");
    log.Take();
    GameObject& copy = Engine::Clone(live);
    EXPECT_EQ(log.Take(), "live.Awake live.OnEnable");
    ASSERT_NE(copy.GetRectTransform(), nullptr);
    EXPECT_EQ(copy.GetRectTransform()->SizeDelta(), (Engine::Vector2{30, 40}));
    EXPECT_EQ(copy.GetComponent<Engine::Image>()->GetColor().a, 0.5f);
}
