/*
 * Checks the objects that live in the world rather than on a canvas: camera conversion, point
 * queries on colliders, particle bursts and mesh materials. Most cases build objects in the
 * fixture's application and read the components directly; only the particles need frames to pass.
 * The final case builds two applications one after the other, to show that the main camera does
 * not outlive the application it belonged to.
 */
#include "EngineFixture.h"

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Mesh.h"
#include "engine/ParticleSystem.h"

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

class WorldObjects : public EngineTest {};

TEST_F(WorldObjects, CameraConvertsBetweenScreenAndWorld) {
    GameObject& eye = GameObject::Create("Camera");
    eye.GetTransform().SetPosition({1, 2, -10});
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.fields.orthographicSize = 4.8f; // 960 px high: 100 px per unit
    EXPECT_EQ(Engine::Camera::Main(), &camera);
    // The middle of the 540 by 960 screen looks at the camera's own x and y.
    const Vector3 centre = camera.ScreenToWorldPoint({270, 480, 0});
    EXPECT_NEAR(centre.x, 1, 1e-5);
    EXPECT_NEAR(centre.y, 2, 1e-5);
    const Vector3 corner = camera.ScreenToWorldPoint({0, 0, 0});
    // Half the height is 4.8 units and half the width 540 / 100 / 2 = 2.7. Screen y grows upwards,
    // so pixel (0, 0) is the lower left corner.
    EXPECT_NEAR(corner.x, 1 - 2.7f, 1e-5);
    EXPECT_NEAR(corner.y, 2 - 4.8f, 1e-5);
    const Vector3 back = camera.WorldToScreenPoint(corner);
    // The tolerance is a hundred times wider than for world units because one unit is 100 pixels.
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
}

TEST_F(WorldObjects, PointQueryFindsActiveCollidersOnly) {
    GameObject& rock = GameObject::Create("Rock");
    rock.GetTransform().SetPosition({2, 0, 0});
    rock.GetTransform().SetLocalScale({2, 2, 2});
    auto& circle = rock.AddComponent<Engine::CircleCollider2D>();
    circle.fields.radius = 0.5f; // 1 unit after scaling
    GameObject& field = GameObject::Create("Field");
    auto& box = field.AddComponent<Engine::BoxCollider2D>();
    box.fields.size = {1, 4};
    // The circle reaches 1 unit from (2, 0): 2.9 is inside and 3.1 outside. The box spans 0.5 to
    // each side and 2 up and down, so (0.4, 1.9) hits it, while (0.6, 0) misses both.
    const struct {
        Vector2 point;
        const Engine::Collider2D* expected;
    } cases[] = {{{2.9f, 0}, &circle}, {{3.1f, 0}, nullptr}, {{0.4f, 1.9f}, &box}, {{0.6f, 0}, nullptr}};
    for (const auto& c : cases) {
        EXPECT_EQ(Engine::Physics2D::OverlapPoint(c.point), c.expected) << c.point.x << "," << c.point.y;
    }
    // A collider drops out of the query in two ways: its object is deactivated, or the component
    // itself is disabled.
    rock.SetActive(false);
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({2, 0}), nullptr);
    box.SetEnabled(false);
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(WorldObjects, ParticleBurstMovesFadesAndEnds) {
    GameObject& spark = GameObject::Create("Spark");
    spark.GetTransform().SetPosition({1, 1, 0});
    auto& particles = spark.AddComponent<Engine::ParticleSystem>();
    particles.fields.burstCount = 5;
    particles.fields.lifetime = 0.3f;
    EXPECT_FALSE(particles.IsPlaying());
    particles.Play();
    ASSERT_TRUE(particles.IsPlaying());
    // The burst is there as soon as Play returns, before any frame. Stopping here when it is not
    // keeps the loop below from passing on an empty list.
    ASSERT_EQ(particles.Particles().size(), 5u);
    Frames(2); // Start, then two updates of 0.1 s
    for (const auto& p : particles.Particles()) {
        EXPECT_NE(p.position, (Vector3{1, 1, 0}));
        EXPECT_LT(p.color.a, 1);
    }
    Frames(2);
    // Nobody stopped the system: it ends by itself once its particles have outlived their 0.3 s.
    EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(WorldObjects, MeshRendererMaterials) {
    auto& renderer = GameObject::Create("Rock").AddComponent<Engine::MeshRenderer>();
    renderer.fields.mesh = Engine::Mesh::Cube();
    // One entry is a whole triangle: six faces of two each make 12. The hexagon below has one per
    // side, where a fan from a corner would give four.
    EXPECT_EQ(renderer.fields.mesh->triangles.size(), 12u);
    EXPECT_EQ(renderer.GetMaterial(), nullptr);
    auto grey = std::make_shared<Engine::Material>(Engine::Material{"Grey", {0.5f, 0.5f, 0.5f, 1}, ""});
    renderer.SetMaterial(grey);
    EXPECT_EQ(renderer.GetMaterial()->name, "Grey");
    EXPECT_EQ(Engine::Mesh::Polygon(6)->triangles.size(), 6u);
}

namespace {

// Cuts the teardown short: the rest of the scene is freed without being disabled.
class ThrowsOnDisable final : public Engine::Component {
public:
    // The exception leaves the teardown half done, so the camera goes without the call in which a
    // component would normally sign off.
    void OnDisable() override { throw std::runtime_error("teardown cut short"); }
};

} // namespace

TEST(MainCamera, ACameraFreedWithoutBeingDisabledIsNoLongerFound) {
    {
        Engine::Application first(std::make_unique<Engine::HeadlessBackend>());
        GameObject::Create("First").AddComponent<ThrowsOnDisable>(); // torn down before the camera
        GameObject::Create("Camera").AddComponent<Engine::Camera>();
        // There must be a main camera first, or finding none later would prove nothing.
        ASSERT_NE(Engine::Camera::Main(), nullptr);
    }
    Engine::Application second(std::make_unique<Engine::HeadlessBackend>());
    // A pointer left from the first application would lead to freed memory here.
    EXPECT_EQ(Engine::Camera::Main(), nullptr);
}
