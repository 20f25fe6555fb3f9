/*
 * Checks helpers that change one component of a label's colour or of a transform's position, and
 * that the other components keep their values. The position setters share one table, and each
 * result is read back in the space its setter works in.
 */
#include "UiFixture.h"

#include "ui/Extension.h"

namespace Extension = VeskoLibrary::Common::Extension;
using Engine::Vector3;

class Extensions : public UiTest {};

TEST_F(Extensions, SetAlphaKeepsTheColour) {
    Engine::TextLabel& label = Engine::GameObject::CreateUi("Logo").AddComponent<Engine::TextLabel>();
    label.SetColor({0.1f, 0.2f, 0.3f, 1});
    Extension::SetAlpha(label, 0.25f);
    EXPECT_EQ(label.GetColor(), (Engine::Color{0.1f, 0.2f, 0.3f, 0.25f}));
}

TEST_F(Extensions, EachSetterReplacesOneAxis) {
    using Setter = void (*)(Engine::Transform&, float);
    const struct {
        Setter set;
        bool world;
        Vector3 expected;
    } cases[] = {
        {Extension::SetX, true, {9, 20, 30}},      {Extension::SetY, true, {11, 9, 30}},
        {Extension::SetZ, true, {11, 20, 9}},      {Extension::SetLocalX, false, {9, 10, 20}},
        {Extension::SetLocalY, false, {1, 9, 20}}, {Extension::SetLocalZ, false, {1, 10, 9}},
    };
    Engine::GameObject& parent = Engine::GameObject::Create("Parent");
    // The shifted parent makes world and local positions differ, so a setter working in the wrong
    // space fails: 9 written to the local x would read back as world 19.
    parent.GetTransform().SetPosition({10, 10, 10});
    for (const auto& c : cases) {
        Engine::Transform& t = Engine::GameObject::Create("Child", &parent.GetTransform()).GetTransform();
        t.SetLocalPosition({1, 10, 20}); // world (11, 20, 30)
        c.set(t, 9);
        EXPECT_EQ(c.world ? t.Position() : t.LocalPosition(), c.expected);
    }
}
