#include "content/DemoScene.h"

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider2D.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Mesh.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/Tween.h"

#include <string>

namespace Idle::Content {
namespace {

using Engine::GameObject;

// Counts taps on the asteroid (not on the interface) and shows them.
class DemoTapCounter final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<Engine::TextLabel> label;
        Engine::Handle<Engine::ParticleSystem> sparks;
        Engine::Handle<Engine::Button> resetButton;
    };
    Fields fields;

    void OnEnable() override {
        if (fields.resetButton) _reset = fields.resetButton->OnClick.Add([this] { Show(0); });
        Show(_taps);
    }
    void OnDisable() override {
        if (fields.resetButton) fields.resetButton->OnClick.Remove(_reset);
    }
    void Update() override {
        if (!Engine::Input::GetPointerDown() || Engine::EventSystem::IsPointerOverWidget()) return;
        const Engine::Camera* camera = Engine::Camera::Main();
        if (!camera) return;
        const Engine::Vector2 screen = Engine::Input::PointerPosition();
        const Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        if (!Engine::Physics2D::OverlapPoint({world.x, world.y})) return;
        Show(_taps + 1);
        if (fields.sparks) fields.sparks->Play();
    }

private:
    void Show(int taps) {
        _taps = taps;
        if (fields.label) fields.label->SetText("Taps: " + std::to_string(taps));
    }

    int _taps = 0;
    Engine::HandlerId _reset = 0;
};

// Writes the game time into a label once a second, from a frame routine.
class DemoClock final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<Engine::TextLabel> label;
    };
    Fields fields;

    void OnEnable() override { StartRoutine(Tick()); }

private:
    Engine::Routine Tick() {
        for (;;) {
            if (fields.label)
                fields.label->SetText("Time " + std::to_string(static_cast<int>(Engine::Time::GameTime())));
            co_await Engine::WaitSeconds{1};
        }
    }
};

// Spins its object forever about all three axes.
class DemoSpin final : public Engine::Component {
public:
    void OnEnable() override {
        Engine::Tweens::RotateLocalAxisAdd(GetTransform(), {720, 720, 720}, 20)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1);
    }
    void OnDisable() override { Engine::Tweens::KillAll(GetTransform()); }
};

// Fades its canvas group in after a short delay.
class DemoFadeIn final : public Engine::Component {
public:
    void Start() override {
        if (auto* group = GetGameObject().GetComponent<Engine::CanvasGroup>()) {
            group->SetAlpha(0);
            Engine::Tweens::FadeAlpha(*group, 1, 1).SetDelay(0.5f).SetEase(Engine::Ease::Linear);
        }
    }
};

GameObject& Label(const std::string& name, Engine::Transform& parent, Engine::Vector2 position,
                  std::string text) {
    GameObject& o = GameObject::CreateUi(name, &parent);
    o.GetRectTransform()->SetAnchorMin({0.5f, 1});
    o.GetRectTransform()->SetAnchorMax({0.5f, 1});
    o.GetRectTransform()->SetAnchoredPosition(position);
    o.GetRectTransform()->SetSizeDelta({800, 120});
    auto& label = o.AddComponent<Engine::TextLabel>();
    label.fields.text = std::move(text);
    label.fields.fontSize = 64;
    label.fields.raycastTarget = false;
    return o;
}

GameObject& BuildAsteroid() {
    GameObject& rock = GameObject::Create("Asteroid");
    rock.GetTransform().SetLocalScale({3, 3, 3});
    auto& renderer = rock.AddComponent<Engine::MeshRenderer>();
    renderer.fields.mesh = Engine::Mesh::Cube();
    renderer.SetMaterial(
        std::make_shared<Engine::Material>(Engine::Material{"Rock", {0.55f, 0.5f, 0.45f, 1}, ""}));
    rock.AddComponent<Engine::CircleCollider2D>().fields.radius = 0.5f;
    rock.AddComponent<DemoSpin>();
    auto& sparks = rock.AddComponent<Engine::ParticleSystem>();
    sparks.fields.burstCount = 16;
    sparks.fields.startColor = {1, 0.8f, 0.3f, 1};
    return rock;
}

} // namespace

void BuildDemoScene(Engine::Scene& scene) {
    (void)scene;
    GameObject::Create("Main Camera").AddComponent<Engine::Camera>().fields.orthographicSize = 8;
    GameObject& rock = BuildAsteroid();

    GameObject& canvas = GameObject::CreateUi("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    GameObject& title = Label("Title", canvas.GetTransform(), {0, -120}, "Idle Asteroids");
    title.AddComponent<Engine::CanvasGroup>();
    title.AddComponent<DemoFadeIn>();
    GameObject& taps = Label("Taps", canvas.GetTransform(), {0, -260}, "");
    GameObject& clock = Label("Clock", canvas.GetTransform(), {0, -380}, "");

    GameObject& reset = GameObject::CreateUi("Reset Button", &canvas.GetTransform());
    reset.GetRectTransform()->SetAnchorMin({0.5f, 0});
    reset.GetRectTransform()->SetAnchorMax({0.5f, 0});
    reset.GetRectTransform()->SetAnchoredPosition({0, 200});
    reset.GetRectTransform()->SetSizeDelta({400, 140});
    reset.AddComponent<Engine::Image>().fields.color = {0.2f, 0.4f, 0.8f, 1};
    auto& button = reset.AddComponent<Engine::Button>();
    Label("Reset Label", reset.GetTransform(), {0, -70}, "Reset");

    auto& counter = rock.AddComponent<DemoTapCounter>();
    counter.fields = {taps.GetComponent<Engine::TextLabel>(), rock.GetComponent<Engine::ParticleSystem>(),
                      &button};
    clock.AddComponent<DemoClock>().fields.label = clock.GetComponent<Engine::TextLabel>();
}

} // namespace Idle::Content
