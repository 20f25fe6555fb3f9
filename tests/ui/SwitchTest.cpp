/*
 * Checks two families of two-state switches: those that change the sprite or colour of an image,
 * and one that shows one of two objects. The image kinds share a typed suite, in which if
 * constexpr picks the sprite or the colour fields and hasButton tells whether a button must follow
 * the state. The families differ in two rules. The image kinds do nothing at creation and refuse a
 * repeated state even when forced, while the object switch applies its stored state at creation
 * and again when forced.
 */
#include "UiFixture.h"

#include "ui/SwitchButtonActivity.h"
#include "ui/SwitchButtonColorActivity.h"
#include "ui/SwitchSceneObject.h"

#include <type_traits>

using Engine::GameObject;
using namespace VeskoLibrary::UI;

namespace {

const Engine::Sprite firstSprite{"Sprites/ButtonNormal.svg"};
const Engine::Sprite secondSprite{"Sprites/ButtonDisabled.svg"};
// The authored sprite and colour differ from both switched looks, so an image that still shows
// them proves that the switch has not touched it.
const Engine::Sprite authoredSprite{"Sprites/Authored.svg"};
constexpr Engine::Color activeColor{0.2f, 0.8f, 0.3f, 1};
constexpr Engine::Color inactiveColor{0.4f, 0.4f, 0.4f, 0.6f};
constexpr Engine::Color authoredColor{1, 0, 1, 1};

// The look a sprite or colour switch gives its image, whichever kind it is.
template <class S>
bool ShowsFirst(const S& sw) {
    // is_base_of_v holds for the class itself as well, so SwitchImageSprite takes this branch
    // along with the kinds derived from it; the rest are judged by colour.
    if constexpr (std::is_base_of_v<SwitchImageSprite, S>)
        return sw.fields._image->GetSprite() == firstSprite;
    else
        return sw.fields._image->GetColor() == activeColor;
}
template <class S>
bool ShowsSecond(const S& sw) {
    if constexpr (std::is_base_of_v<SwitchImageSprite, S>)
        return sw.fields._image->GetSprite() == secondSprite;
    else
        return sw.fields._image->GetColor() == inactiveColor;
}
template <class S>
bool ShowsAuthored(const S& sw) {
    if constexpr (std::is_base_of_v<SwitchImageSprite, S>)
        return sw.fields._image->GetSprite() == authoredSprite;
    else
        return sw.fields._image->GetColor() == authoredColor;
}

} // namespace

// The four switches that show their state on an image, with or without a button.
template <class S>
class LookSwitch : public UiTest {
protected:
    LookSwitch() {
        GameObject& object = GameObject::CreateUi("Switch");
        // Held inactive until the fields are filled, because activation is what wakes the
        // components.
        object.SetActive(false);
        image = &object.AddComponent<Engine::Image>();
        // Even the kinds that must ignore a button get one, so the tests can check that they leave
        // it alone.
        button = &object.AddComponent<Engine::Button>();
        switcher = &object.AddComponent<S>();
        switcher->fields._image = image;
        switcher->fields._button = button;
        // The branch not taken is not instantiated, so a kind needs no fields for the other look.
        if constexpr (std::is_base_of_v<SwitchImageSprite, S>) {
            image->SetSprite(authoredSprite);
            switcher->fields._firstSprite = firstSprite;
            switcher->fields._secondSprite = secondSprite;
        } else {
            image->SetColor(authoredColor);
            switcher->fields._activeColor = activeColor;
            switcher->fields._inactiveColor = inactiveColor;
        }
        object.SetActive(true);
    }
    static constexpr bool hasButton =
        std::is_same_v<S, SwitchButtonActivity> || std::is_same_v<S, SwitchButtonColorActivity>;

    Engine::Image* image = nullptr;
    Engine::Button* button = nullptr;
    S* switcher = nullptr;
};

using LookSwitchKinds =
    ::testing::Types<SwitchImageSprite, SwitchButtonActivity, SwitchColorSprite, SwitchButtonColorActivity>;
TYPED_TEST_SUITE(LookSwitch, LookSwitchKinds);

TYPED_TEST(LookSwitch, AppliesOnlyAChangeOfState) {
    // Members of a base class that depends on the template parameter are found only through this->
    // or TestFixture::.
    auto& sw = *this->switcher;
    EXPECT_TRUE(ShowsAuthored(sw)); // nothing happens at creation
    EXPECT_TRUE(this->button->Interactable());

    EXPECT_FALSE(sw.TrySwitch(true, true)); // already first: not applied, even when forced
    EXPECT_TRUE(ShowsAuthored(sw));

    EXPECT_TRUE(sw.TrySwitch(false, false));
    EXPECT_FALSE(sw.IsFirst());
    EXPECT_TRUE(ShowsSecond(sw));
    // A button kind turns its button off with the change to second, and the others leave it on;
    // comparing with !hasButton covers both.
    EXPECT_EQ(this->button->Interactable(), !TestFixture::hasButton);

    this->button->SetInteractable(true); // a refused switch leaves the button alone
    EXPECT_FALSE(sw.TrySwitch(false, true));
    EXPECT_TRUE(ShowsSecond(sw));
    EXPECT_TRUE(this->button->Interactable());

    // Turned off by hand first: a button kind has to turn it on again, and with the others it
    // stays off.
    this->button->SetInteractable(false);
    EXPECT_TRUE(sw.TrySwitch(true, false));
    EXPECT_TRUE(sw.IsFirst());
    EXPECT_TRUE(ShowsFirst(sw));
    EXPECT_EQ(this->button->Interactable(), TestFixture::hasButton);
}

TYPED_TEST(LookSwitch, MissingReferenceIsRefusedAndNothingChanges) {
    auto& sw = *this->switcher;
    if constexpr (TestFixture::hasButton) {
        sw.fields._button = {};
        // The throw has to come before the image is changed, or the look and the stored state
        // would part.
        EXPECT_THROW(sw.TrySwitch(false, false), std::runtime_error);
        EXPECT_TRUE(ShowsAuthored(sw));
        // Put back so that the image is the one reference missing in the second half.
        sw.fields._button = this->button;
    }
    sw.fields._image = {};
    EXPECT_THROW(sw.TrySwitch(false, false), std::runtime_error);
    // With the image reference gone the look cannot be read through the switch, so the state and
    // the button are checked instead.
    EXPECT_TRUE(sw.IsFirst());
    EXPECT_TRUE(this->button->Interactable());
}

// Upgrade rows are cloned from a template: a clone's switch must drive the clone's own parts.
TYPED_TEST(LookSwitch, CloneSwitchesItsOwnParts) {
    // Cloning a component copies its whole object, and references to parts of the original must
    // then point at the copied parts.
    auto& copy = Engine::Clone(*this->switcher);
    ASSERT_TRUE(copy.TrySwitch(false, false));
    EXPECT_TRUE(ShowsAuthored(*this->switcher));
    EXPECT_NE(copy.fields._image.Get(), this->image);
    EXPECT_TRUE(ShowsSecond(copy));
    EXPECT_TRUE(this->button->Interactable());
    EXPECT_EQ(copy.fields._button->Interactable(), !TestFixture::hasButton);
}

class SceneObjectSwitch : public UiTest {
protected:
    // A switch over two objects that are authored inactive, created with the given stored state.
    SwitchSceneObject& Make(bool isFirst) {
        first = &GameObject::Create("Offer");
        second = &GameObject::Create("Countdown");
        // With both objects off, one that is active later can only be the switch's doing.
        first->SetActive(false);
        second->SetActive(false);
        GameObject& holder = GameObject::Create("Switch");
        holder.SetActive(false);
        SwitchSceneObject& sw = holder.AddComponent<SwitchSceneObject>();
        // Filled in while the holder is inactive; SetActive(true) then applies the stored state.
        sw.fields = {isFirst, first, second};
        holder.SetActive(true);
        return sw;
    }
    [[nodiscard]] bool OnlyFirstActive() const { return first->ActiveSelf() && !second->ActiveSelf(); }
    [[nodiscard]] bool OnlySecondActive() const { return !first->ActiveSelf() && second->ActiveSelf(); }

    GameObject* first = nullptr;
    GameObject* second = nullptr;
};

TEST_F(SceneObjectSwitch, CreationShowsExactlyTheStoredState) {
    Make(true);
    EXPECT_TRUE(OnlyFirstActive());
    // This call points first and second at a new pair, so the next check reads the new objects and
    // not those of the first switch.
    Make(false);
    EXPECT_TRUE(OnlySecondActive());
}

TEST_F(SceneObjectSwitch, NewSceneStoredAsSecondStartsWithTheSecondObject) {
    SwitchSceneObject* sw = nullptr;
    BuildScene([&] {
        first = &GameObject::Create("Offer");
        second = &GameObject::Create("Countdown");
        // Together with the active first object this is the opposite of the stored state, so the
        // switch has to turn one off and the other on. The holder needs no SetActive here, as the
        // builder runs before any Awake.
        second->SetActive(false);
        sw = &GameObject::Create("Switch").AddComponent<SwitchSceneObject>();
        sw->fields = {false, first, second};
    });
    EXPECT_TRUE(OnlySecondActive());
    EXPECT_FALSE(sw->IsFirst());
}

TEST_F(SceneObjectSwitch, ForcedSwitchSetsBothObjectsEvenInTheSameState) {
    SwitchSceneObject& sw = Make(true);
    // Both objects are now on, which matches neither state. An unforced switch to the state
    // already held does not repair this; a forced one does.
    second->SetActive(true);
    EXPECT_FALSE(sw.TrySwitch(true, false));
    EXPECT_TRUE(second->ActiveSelf()); // not applied: untouched
    EXPECT_TRUE(sw.TrySwitch(true, true));
    EXPECT_TRUE(OnlyFirstActive());
    EXPECT_TRUE(sw.TrySwitch(false, false));
    EXPECT_TRUE(OnlySecondActive());
    EXPECT_FALSE(sw.IsFirst());
}

TEST_F(SceneObjectSwitch, MissingObjectIsRefusedAtCreation) {
    GameObject& holder = GameObject::Create("Switch");
    holder.SetActive(false);
    // The second object stays empty. Nothing is thrown yet, because a component on an inactive
    // object has not woken.
    holder.AddComponent<SwitchSceneObject>().fields._first = &GameObject::Create("Offer");
    EXPECT_THROW(holder.SetActive(true), std::runtime_error);
}
