/*
 * Builds the list of things to draw from the loaded scenes and checks what it holds, in which
 * order, and with which place, clip and opacity. Each test sets up objects, calls Build and
 * compares the entries with the components it made. The same sibling order is also checked against
 * the event system, so that the widget drawn on top is the one that takes a press. The list is a
 * snapshot: after any change to the scene it has to be built again.
 */
#include "EngineFixture.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/Mesh.h"
#include "engine/ParticleSystem.h"
#include "engine/RectMask.h"
#include "engine/World.h"

using Engine::GameObject;

class DrawListTest : public EngineTest {
protected:
    // The screen is always 540 by 960 here, and the positions and scales expected below depend on
    // that.
    Engine::DrawList Build() {
        Engine::RenderScene scene{app->GetWorld().LoadedScenes(), Engine::Camera::Main(), 540, 960, 0};
        return Engine::BuildDrawList(scene);
    }

    GameObject& Canvas(const std::string& name, int order) {
        GameObject& c = GameObject::CreateUi(name);
        c.AddComponent<Engine::Canvas>().fields.sortingOrder = order;
        return c;
    }
    Engine::Image& ImageIn(GameObject& parent, const std::string& name) {
        return GameObject::CreateUi(name, &parent.GetTransform()).AddComponent<Engine::Image>();
    }
};

TEST_F(DrawListTest, ListsWhatIsVisibleInDrawingOrder) {
    auto& camera = GameObject::Create("Camera").AddComponent<Engine::Camera>();
    // Back is created first but expected second: its fields end in 1, where Front keeps the
    // default.
    GameObject& back = GameObject::Create("Back");
    auto& backRenderer = back.AddComponent<Engine::MeshRenderer>();
    backRenderer.fields = {Engine::Mesh::Cube(), {}, 1};
    GameObject& front = GameObject::Create("Front");
    front.GetTransform().SetPosition({1, 2, 3});
    auto& frontRenderer = front.AddComponent<Engine::MeshRenderer>();
    frontRenderer.fields.mesh = Engine::Mesh::Polygon(5);
    // A renderer without a mesh, like a particle system that was never played, must leave no
    // entry.
    GameObject::Create("NoMesh").AddComponent<Engine::MeshRenderer>();
    auto& sparks = GameObject::Create("Sparks").AddComponent<Engine::ParticleSystem>();
    sparks.Play();
    GameObject::Create("Idle").AddComponent<Engine::ParticleSystem>();

    // Created before Bottom but expected after it, because the higher sorting order wins over the
    // order of creation.
    GameObject& top = Canvas("Top", 5);
    Engine::Image& topImage = ImageIn(top, "TopImage");
    GameObject& bottom = Canvas("Bottom", 0);
    Engine::Image& first = ImageIn(bottom, "First");
    auto& label = GameObject::CreateUi("Label", &bottom.GetTransform()).AddComponent<Engine::TextLabel>();
    GameObject& faded = GameObject::CreateUi("Faded", &bottom.GetTransform());
    faded.AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    Engine::Image& half = ImageIn(faded, "Half");
    GameObject& gone = GameObject::CreateUi("Gone", &bottom.GetTransform());
    // An alpha of 0 drops everything under the group from the list, where 0.5 above only fades its
    // child.
    gone.AddComponent<Engine::CanvasGroup>().SetAlpha(0);
    ImageIn(gone, "Invisible");
    ImageIn(bottom, "Hidden").GetGameObject().SetActive(false);
    // A widget needs a canvas above it; this one has none and is not listed.
    ImageIn(GameObject::CreateUi("NoCanvas"), "Loose");

    const Engine::DrawList list = Build();
    EXPECT_EQ(list.camera, &camera);
    ASSERT_EQ(list.meshes.size(), 2u);
    EXPECT_EQ(list.meshes[0].renderer, &frontRenderer);
    EXPECT_EQ(list.meshes[0].position, (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(list.meshes[1].renderer, &backRenderer);
    ASSERT_EQ(list.particles.size(), 1u);
    EXPECT_EQ(list.particles[0], &sparks);
    ASSERT_EQ(list.widgets.size(), 4u);
    EXPECT_EQ(list.widgets[0].image, &first);
    EXPECT_EQ(list.widgets[1].text, &label);
    EXPECT_EQ(list.widgets[2].image, &half);
    EXPECT_FLOAT_EQ(list.widgets[2].color.a, 0.5f);
    EXPECT_EQ(list.widgets[3].image, &topImage);
    // Canvas leaves the reference resolution at its default, which on this screen gives half a
    // pixel per unit.
    EXPECT_FLOAT_EQ(list.widgets[3].pixelsPerUnit, 0.5f);
}

TEST_F(DrawListTest, NestedMasksClipToTheirSharedPartAndWhatLiesOutsideIsLeftOut) {
    GameObject& canvas = Canvas("Canvas", 0);
    // The same size as the screen, so one unit is one pixel and the rectangles below can be added
    // up directly.
    canvas.GetComponent<Engine::Canvas>()->fields.referenceResolution = {540, 960};
    // Anchors and pivot at zero make r an offset from the parent's own (0, 0) corner, with r's
    // size taken as it is.
    auto place = [](GameObject& object, Engine::Rect r) {
        Engine::RectTransform& rect = *object.GetRectTransform();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({r.x, r.y});
        rect.SetSizeDelta({r.width, r.height});
    };
    Engine::Image& outer = ImageIn(canvas, "Outer");
    place(outer.GetGameObject(), {100, 100, 200, 200});
    outer.GetGameObject().AddComponent<Engine::RectMask>();
    Engine::Image& inner = ImageIn(outer.GetGameObject(), "Inner");
    place(inner.GetGameObject(), {50, 50, 300, 100}); // x 150 to 450 on the screen
    inner.GetGameObject().AddComponent<Engine::RectMask>();
    Engine::Image& deep = ImageIn(inner.GetGameObject(), "Deep");
    place(deep.GetGameObject(), {0, 0, 10, 10});
    Engine::Image& outside = ImageIn(inner.GetGameObject(), "Outside");
    // Starts at y 150 + 120 = 270, past the inner mask's end at 250 but still within the outer
    // one, which ends at 300. So it is the inner mask that leaves it out.
    place(outside.GetGameObject(), {0, 120, 10, 10});

    const Engine::DrawList list = Build();
    ASSERT_EQ(list.widgets.size(), 3u);
    EXPECT_EQ(list.widgets[0].image, &outer);
    // A mask clips the image on its own object too, here to that object's full rectangle.
    EXPECT_EQ(list.widgets[0].clip, (Engine::Rect{100, 100, 200, 200}));
    EXPECT_EQ(list.widgets[1].image, &inner);
    // The outer mask spans 100 to 300 both ways; the inner one spans x 150 to 450 and y 150 to
    // 250. They share x 150 to 300 and y 150 to 250, which is 150 wide and 100 high.
    EXPECT_EQ(list.widgets[1].clip, (Engine::Rect{150, 150, 150, 100}));
    EXPECT_EQ(list.widgets[2].image, &deep);
    EXPECT_TRUE(list.widgets[2].clipped);
    EXPECT_EQ(list.widgets[2].clip, (Engine::Rect{150, 150, 150, 100}));
}

TEST_F(DrawListTest, SiblingOrderDecidesWhatIsDrawnOnTopAndTakesPresses) {
    GameObject& canvas = Canvas("Canvas", 0);
    Engine::Image& a = ImageIn(canvas, "A");
    Engine::Image& b = ImageIn(canvas, "B");
    Engine::Image& c = ImageIn(canvas, "C");
    // Builds a fresh list at each call, so it sees the latest reordering. It reads the image of
    // every widget, so these canvases may hold nothing but images.
    auto order = [&] {
        std::string names;
        for (const auto& w : Build().widgets) names += w.image->GetGameObject().Name();
        return names;
    };
    const Engine::Vector2 centre{270, 480}; // all three lie over the centre
    EXPECT_EQ(order(), "ABC");
    EXPECT_EQ(Engine::EventSystem::RaycastTopmost(centre), &c);
    a.GetTransform().SetAsLastSibling();
    EXPECT_EQ(order(), "BCA");
    EXPECT_EQ(Engine::EventSystem::RaycastTopmost(centre), &a);
    a.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(order(), "ABC");
    // The index counts after the object is taken out: A and B remain, and C goes between them.
    c.GetTransform().SetSiblingIndex(1);
    EXPECT_EQ(order(), "ACB");
    EXPECT_EQ(c.GetTransform().GetSiblingIndex(), 1u);
    // An index past the end is brought down to the last place, 2 among three siblings.
    b.GetTransform().SetSiblingIndex(99);
    EXPECT_EQ(b.GetTransform().GetSiblingIndex(), 2u);
    // Roots reorder among the roots of their scene.
    GameObject& over = Canvas("Over", 0);
    ImageIn(over, "D");
    EXPECT_EQ(order(), "ACBD");
    // Both canvases have sorting order 0, so their order among the roots decides, and moving one
    // moves all its widgets.
    over.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(order(), "DACB");
}

TEST_F(DrawListTest, PlacesAndFadesEachWidgetExactlyAsItsOwnTransformAndGroupsDo) {
    // Scaled and offset rectangles in groups of awkward alphas, a disabled group, and a plain
    // transform between rectangles (whose children are placed on the screen again).
    GameObject& canvas = Canvas("Canvas", 0);
    canvas.AddComponent<Engine::CanvasGroup>().SetAlpha(0.7f);
    GameObject& panel = GameObject::CreateUi("Panel", &canvas.GetTransform());
    panel.GetRectTransform()->SetAnchorMin({0.1f, 0.2f});
    panel.GetRectTransform()->SetAnchoredPosition({13.3f, -7.1f});
    panel.GetTransform().SetLocalScale({0.9f, 1.1f, 1});
    panel.AddComponent<Engine::CanvasGroup>().SetAlpha(0.3f);
    GameObject& row = GameObject::CreateUi("Row", &panel.GetTransform());
    row.GetRectTransform()->SetPivot({0.2f, 0.8f});
    row.GetRectTransform()->SetSizeDelta({77.7f, 33.3f});
    row.GetTransform().SetLocalScale({1.3f, 0.7f, 1});
    row.AddComponent<Engine::CanvasGroup>().SetAlpha(0.9f);
    Engine::Image& inRow = ImageIn(row, "InRow");
    inRow.GetGameObject().AddComponent<Engine::CanvasGroup>().SetAlpha(0.11f);
    GameObject& plain = GameObject::Create("Plain", &row.GetTransform());
    // A disabled group sits between the enabled ones, so the list must treat it just as GroupAlpha
    // does.
    plain.AddComponent<Engine::CanvasGroup>().SetEnabled(false);
    Engine::Image& underPlain = ImageIn(plain, "UnderPlain");
    underPlain.GetGameObject().GetRectTransform()->SetAnchoredPosition({5.5f, 6.6f});
    Engine::Image& onPanel = ImageIn(panel, "OnPanel");

    const Engine::DrawList list = Build();
    ASSERT_EQ(list.widgets.size(), 3u);
    // The expected values come from each object's own queries, not from constants. They are
    // compared exactly, without a tolerance: float products can round differently when multiplied
    // in another order, so the list must combine scales and alphas in a way that gives the very
    // same bits.
    for (const Engine::WidgetDraw& w : list.widgets) {
        const GameObject& object = w.image->GetGameObject();
        SCOPED_TRACE(object.Name());
        const Engine::RectTransform& rect = *object.GetRectTransform();
        EXPECT_EQ(w.rect, rect.WorldRect());
        EXPECT_EQ(w.pixelsPerUnit, rect.PixelsPerUnit());
        EXPECT_EQ(w.color.a, w.image->GetColor().a * Engine::EventSystem::GroupAlpha(object));
    }
    // Depth first: everything under Row, including what hangs below Plain, comes before Row's next
    // sibling OnPanel.
    EXPECT_EQ(list.widgets[0].image, &inRow);
    EXPECT_EQ(list.widgets[1].image, &underPlain);
    EXPECT_EQ(list.widgets[2].image, &onPanel);
}
