#include "BattleTestSupport.h"

#include "battle/DamageDealer.h"
#include "battle/EnemyHealth.h"
#include "battle/IDamageReporter.h"
#include "battle/PeriodicDamage.h"
#include "battle/PoolContainer.h"
#include "battle/TapDamageDealer.h"
#include "battle/TapOnField.h"
#include "battle/TapParticle.h"
#include "battle/TapParticleCreator.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider2D.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/InputScript.h"

#include <string>
#include <vector>

using Engine::GameObject;
using Engine::Vector2;
using Idle::Game::ScientificNotation;
using Idle::Game::TapParticle;

namespace {

// The screen is 540 x 960 pixels and the camera shows 10 units in height: 96 pixels per unit, the
// screen's centre at the world's origin. The field's collider spans 4 x 4 units around the origin.
constexpr Vector2 OnField{370, 480};  // about (1.04, 0) in the world
constexpr Vector2 OffField{520, 480}; // about (2.6, 0): beyond the field
constexpr Vector2 OnWidget{270, 480}; // the centre, where a 50-pixel button lies over the field

struct Row final : Idle::Game::IDamageReporter {};

} // namespace

// The tapping part of a battle scene: camera, field, tap detector, health, passive damage, tap damage
// and pooled tap effects, built under an inactive root and then brought to life as a scene would be.
class Tapping : public BattleTest {
protected:
    Tapping() {
        GameObject& root = GameObject::Create("Battle");
        root.SetActive(false);
        GameObject& eye = GameObject::Create("Main Camera", &root.GetTransform());
        eye.GetTransform().SetPosition({0, 0, -10});
        eye.AddComponent<Engine::Camera>();
        GameObject& field = GameObject::Create("Field", &root.GetTransform());
        field.AddComponent<Engine::BoxCollider2D>().fields.size = {4, 4};
        tapOnField = &field.AddComponent<Idle::Game::TapOnField>();

        GameObject& templates = GameObject::Create("Templates", &root.GetTransform());
        templates.SetActive(false);
        GameObject& effect = GameObject::Create("Tap Effect", &templates.GetTransform());
        auto& particles = effect.AddComponent<Engine::ParticleSystem>();
        particles.fields.burstCount = 4;
        particles.fields.lifetime = 0.5f;
        auto& original = effect.AddComponent<TapParticle>();
        GameObject& effects = GameObject::Create("Tap Effects", &root.GetTransform());
        pool = &effects.AddComponent<VeskoLibrary::Pooling::PoolContainer>();
        pool->fields.templatePoolObject = &original;

        health = &root.AddComponent<Idle::Game::EnemyHealth>();
        auto& periodic = root.AddComponent<Idle::Game::PeriodicDamage>();
        periodic.fields.range = 3600; // no tick during a test
        dealer = &root.AddComponent<Idle::Game::DamageDealer>();
        dealer->fields = {health, &periodic};
        tapDamage = &root.AddComponent<Idle::Game::TapDamageDealer>();
        tapDamage->fields = {tapOnField, dealer, health};
        root.AddComponent<Idle::Game::TapParticleCreator>().fields = {pool, tapOnField};
        dealer->Init({&row});
        root.SetActive(true);

        GameObject& canvas = GameObject::CreateUi("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        GameObject::CreateUi("Button", &canvas.GetTransform()).AddComponent<Engine::Image>();

        tapOnField->OnTap.Add([this](Vector2 point) {
            ++taps;
            tapPoints.push_back(point);
        });
        health->Init(1, 1000, false);
        Frames(3);
    }

    // Presses and releases the pointer at a screen point (the press lands in the next frame).
    void Tap(Vector2 point) {
        Backend().SetScript(Engine::InputScript::Parse(
            "tap " + std::to_string(point.x) + " " + std::to_string(point.y) + "\n", "taps"));
        Frames(2);
    }

    // The tap effects now playing.
    std::vector<TapParticle*> Playing() const {
        std::vector<TapParticle*> playing;
        for (Engine::Transform* child : pool->GetTransform().Children()) {
            auto* effect = child->GetGameObject().GetComponent<TapParticle>();
            if (effect && child->GetGameObject().ActiveSelf()) playing.push_back(effect);
        }
        return playing;
    }

    double Health() const { return ToDouble(health->Value()); }

    Row row;
    Idle::Game::TapOnField* tapOnField = nullptr;
    Idle::Game::EnemyHealth* health = nullptr;
    Idle::Game::DamageDealer* dealer = nullptr;
    Idle::Game::TapDamageDealer* tapDamage = nullptr;
    VeskoLibrary::Pooling::PoolContainer* pool = nullptr;
    int taps = 0;
    std::vector<Vector2> tapPoints;
};

TEST_F(Tapping, PressCountsOnlyOnAColliderAndNeverOverAWidget) {
    const struct {
        Vector2 point;
        int taps;
        const char* what;
    } cases[] = {{OnField, 1, "field"}, {OnWidget, 0, "widget"}, {OffField, 0, "no collider"}};
    for (const auto& c : cases) {
        taps = 0;
        const double before = Health();
        Tap(c.point);
        EXPECT_EQ(taps, c.taps) << c.what;
        EXPECT_NEAR(before - Health(), c.taps, 1e-9) << c.what;
        EXPECT_EQ(Playing().size(), static_cast<std::size_t>(c.taps)) << c.what;
        Frames(5); // let any effect end
    }
}

TEST_F(Tapping, OnlyTheFieldsOwnColliderCountsAndTheTapCarriesItsWorldPoint) {
    // An enemy's collider beside the field belongs to another object.
    GameObject& beside = GameObject::Create("Beside");
    beside.GetTransform().SetPosition({2.6f, 0, 0});
    beside.AddComponent<Engine::CircleCollider2D>().fields.radius = 0.5f;
    Tap(OffField);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(Playing().empty());
    Tap(OnField);
    ASSERT_EQ(tapPoints.size(), 1u);
    EXPECT_NEAR(tapPoints.front().x, 100.0f / 96, 1e-4);
    EXPECT_NEAR(tapPoints.front().y, 0, 1e-4);
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing().front()->GetTransform().LocalPosition().x, tapPoints.front().x);
}

TEST_F(Tapping, HoldingThePointerGivesOneTapAtTheFrameItWentDown) {
    // A finger that updates before a second detector: it presses in frames 1 to 4 and again in frame 6.
    struct Finger final : Engine::Component {
        int frame = 0;
        void Update() override {
            ++frame;
            if (frame <= 4 || frame == 6) Engine::Input::PressPointer(OnField);
            if (frame == 5) Engine::Input::ReleasePointer(OnField);
        }
    };
    GameObject::Create("Finger").AddComponent<Finger>();
    int held = 0;
    GameObject& detector = GameObject::Create("Detector");
    detector.AddComponent<Engine::BoxCollider2D>().fields.size = {4, 4};
    detector.AddComponent<Idle::Game::TapOnField>().OnTap.Add([&held](Vector2) { ++held; });
    Frames(5);
    EXPECT_EQ(held, 1);
    Frames(2);
    EXPECT_EQ(held, 2);
    Engine::Input::ReleasePointer(OnField);
}

TEST_F(Tapping, TapDamageIsOneAndOnePercentOfTheBoostedTurretDamage) {
    std::vector<double> announced;
    tapDamage->OnChange.Add([&](ScientificNotation v) { announced.push_back(ToDouble(v)); });
    EXPECT_DOUBLE_EQ(ToDouble(tapDamage->Value()), 1);
    row.OnChangeDamage.Raise(0, 1000);
    EXPECT_NEAR(ToDouble(tapDamage->Value()), 11, 1e-9);
    tapDamage->SetBoost(2);
    EXPECT_NEAR(ToDouble(tapDamage->Value()), 21, 1e-9);
    dealer->SetBoost(1.5); // the turret boost counts before the tap boost
    EXPECT_NEAR(ToDouble(tapDamage->Value()), 31, 1e-9);
    ASSERT_EQ(announced.size(), 3u);
    EXPECT_NEAR(announced.back(), 31, 1e-9);
    const double before = Health();
    Tap(OnField);
    EXPECT_NEAR(before - Health(), 31, 1e-9);
}

TEST_F(Tapping, DisabledTapDamageDealsNothingAndCatchesUpWhenEnabled) {
    tapDamage->SetEnabled(false);
    row.OnChangeDamage.Raise(0, 500);
    const double before = Health();
    Tap(OnField);
    EXPECT_EQ(Health(), before);
    EXPECT_EQ(Playing().size(), 1u); // the effect does not depend on the damage
    tapDamage->SetEnabled(true);
    EXPECT_NEAR(ToDouble(tapDamage->Value()), 6, 1e-9);
}

TEST_F(Tapping, TapsOnAnEnemyThatIgnoresDamageStillShowTheirEffect) {
    health->GetDamage(1e9); // killed: the next enemy ignores damage for 0.25 s after it is shown
    health->Init(1, 1, false);
    int changes = 0;
    health->OnChange.Add([&](ScientificNotation) { ++changes; });
    Tap(OnField);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Playing().size(), 1u);
}

TEST_F(Tapping, EffectsComeFromThePoolAndGoBackWhenTheirParticlesStop) {
    EXPECT_EQ(pool->GetTransform().ChildCount(), 0u);
    Tap(OnField);
    ASSERT_EQ(Playing().size(), 1u);
    TapParticle* first = Playing().front();
    EXPECT_NEAR(first->GetTransform().LocalPosition().x, 100.0f / 96, 1e-4);
    EXPECT_EQ(first->GetTransform().LocalPosition().z, 0);
    Tap(Vector2{OnField.x, OnField.y + 96}); // while the first plays: a second object
    EXPECT_EQ(Playing().size(), 2u);
    EXPECT_EQ(pool->GetTransform().ChildCount(), 2u);
    Frames(6); // both bursts have ended
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(pool->FreeCount(), 2u);
    Tap(OnField);
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing().front(), first); // the longest free object is used again
    EXPECT_EQ(pool->GetTransform().ChildCount(), 2u);
}
