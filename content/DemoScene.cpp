/*
 * Assembles a small playable scene in code, together with the components that run it.
 * BuildDemoScene creates the objects first and connects DemoTapCounter and DemoClock at the end,
 * because their handles need targets that already exist. A tap goes from the pointer through the
 * main camera into world space, where a 2D collider query chooses between the effects of a hit and
 * a miss. DemoSpin and DemoTapCounter sit on the same rock but tween different properties,
 * rotation and scale. The clock runs as a routine and the title's fade as a tween, independent of
 * the taps.
 */
#include "content/DemoScene.h"

#include "content/DemoAsteroid.h"
#include "engine/Application.h"
#include "engine/AudioSource.h"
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

const Engine::AudioClip ClickSound{"Audio/Click.wav"};
const Engine::AudioClip PopSound{"Audio/Pop.wav"};
// BuildAsteroid sets this scale and Punch returns to it, so both must use the same value.
constexpr float RockScale = 4.5f;

// Answers taps on the field: sparks where it was tapped, and on the asteroid a count, a pop and
// a small punch of the rock. The reset button clears the count with a click.
class DemoTapCounter final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<Engine::TextLabel> label;
        Engine::Handle<Engine::ParticleSystem> hitSparks;   // moved to the tap on the asteroid
        Engine::Handle<Engine::ParticleSystem> fieldSparks; // moved to a tap beside it
        Engine::Handle<Engine::Button> resetButton;
        Engine::Handle<Engine::AudioSource> sounds;
    };
    Fields fields;

    // Shows the count it already holds, so disabling and enabling the component does not lose it.
    // On the first run this replaces the label's empty text with "Taps: 0".
    void OnEnable() override {
        if (fields.resetButton) _reset = fields.resetButton->OnClick.Connect([this] { Reset(); });
        Show(_taps);
    }
    // The connected lambda holds this, so a disabled counter must no longer be reachable from the
    // button.
    void OnDisable() override { _reset.Disconnect(); }
    void Update() override {
        // A press over a widget belongs to that widget; without this check a tap on the reset
        // button would also throw sparks.
        if (!Engine::Input::GetPointerDown() || Engine::EventSystem::IsPointerOverWidget()) return;
        const Engine::Camera* camera = Engine::Camera::Main();
        if (!camera) return;
        const Engine::Vector2 screen = Engine::Input::PointerPosition();
        Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        world.z = -1; // in front of the rock
        // Any collider under the point counts as a hit. That is enough here because the rock
        // carries the only one this scene builds.
        const bool hit = Engine::Physics2D::OverlapPoint({world.x, world.y}) != nullptr;
        Burst(hit ? fields.hitSparks.Get() : fields.fieldSparks.Get(), world);
        if (!hit) return;
        Show(_taps + 1);
        if (fields.sounds) fields.sounds->PlayOneShot(PopSound);
        Punch();
    }

private:
    // Moves the emitter before playing it, so that the burst starts at the tap. A missing emitter
    // is skipped, and the tap is still counted.
    static void Burst(Engine::ParticleSystem* sparks, Engine::Vector3 at) {
        if (!sparks) return;
        sparks->GetTransform().SetPosition(at);
        sparks->Play();
    }
    // Kills the running punch first, so quick taps do not leave two tweens pulling at the scale.
    // The rock shrinks to 4.5 * 0.93 = 4.185, and the completion callback then stores the return
    // tween in the same member, so the next Kill reaches whichever half is running. Both targets
    // are absolute, so interrupted punches cannot add up to a lasting change of size.
    void Punch() {
        _punch.Kill();
        Engine::Transform& rock = GetTransform();
        _punch = Engine::Tweens::ScaleTo(rock, RockScale * 0.93f, 0.05f).OnComplete([this] {
            _punch =
                Engine::Tweens::ScaleTo(GetTransform(), RockScale, 0.15f).SetEase(Engine::Ease::OutCubic);
        });
    }
    void Reset() {
        if (fields.sounds) fields.sounds->PlayOneShot(ClickSound);
        Show(0);
    }
    // Changes to the count all pass through here, which keeps the number and the label in step.
    // The count is stored even when there is no label.
    void Show(int taps) {
        _taps = taps;
        if (fields.label) fields.label->SetText("Taps: " + std::to_string(taps));
    }

    int _taps = 0;
    Engine::ScopedConnection _reset;
    Engine::Tween _punch;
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
    // Writes at once and then after each wait. The wait stands outside the label check, because a
    // missing label would otherwise make the loop spin without ever yielding. The cast drops the
    // fraction, so 12.9 seconds shows as 12.
    Engine::Routine Tick() {
        for (;;) {
            if (fields.label)
                fields.label->SetText("Time " + std::to_string(static_cast<int>(Engine::Time::GameTime())));
            co_await Engine::WaitSeconds{1};
        }
    }
};

// Tumbles its object slowly about all three axes.
class DemoSpin final : public Engine::Component {
public:
    void OnEnable() override {
        // Works out at 5, 15 and 2.5 degrees a second. Linear easing keeps that speed constant, so
        // no slowing shows where one 24-second round meets the next.
        Engine::Tweens::RotateLocalAxisAdd(GetTransform(), {120, 360, 60}, 24)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1);
    }
    // The tween repeats without end, so it has to be stopped here.
    void OnDisable() override { Engine::Tweens::KillAll(GetTransform()); }
};

// Fades its canvas group in after a short delay.
class DemoFadeIn final : public Engine::Component {
public:
    // Needs a CanvasGroup on the same object and does nothing without one. The alpha is cleared at
    // once because the tween waits half a second; otherwise the title would be seen, vanish and
    // then fade in.
    void Start() override {
        if (auto* group = GetGameObject().GetComponent<Engine::CanvasGroup>()) {
            group->SetAlpha(0);
            Engine::Tweens::FadeAlpha(*group, 1, 1).SetDelay(0.5f).SetEase(Engine::Ease::Linear);
        }
    }
};

// Asks for the frame pacing the game runs at: no vertical sync, 300 frames a second.
class DemoPacing final : public Engine::Component {
public:
    void Awake() override {
        // Vertical sync would tie the rate to the display's refresh, whatever target is set below.
        Engine::Application::Current().SetVSyncCount(0);
        Engine::Application::Current().SetTargetFrameRate(300);
    }
};

// Hangs the label from the middle of its parent's top edge, so a negative y moves it down. The box
// is 1.6 times the font size high, 96 for a size of 60.
GameObject& Label(const std::string& name, Engine::Transform& parent, Engine::Vector2 position,
                  std::string text, float size, Engine::Color color, bool bold = false) {
    GameObject& o = GameObject::CreateUi(name, &parent);
    o.GetRectTransform()->SetAnchorMin({0.5f, 1});
    o.GetRectTransform()->SetAnchorMax({0.5f, 1});
    o.GetRectTransform()->SetAnchoredPosition(position);
    o.GetRectTransform()->SetSizeDelta({900, size * 1.6f});
    auto& label = o.AddComponent<Engine::TextLabel>();
    label.fields.text = std::move(text);
    label.fields.fontSize = size;
    label.fields.color = color;
    label.fields.font = bold ? "DejaVuSans-Bold.ttf" : "";
    // Keeps the text from catching the pointer, so a tap on a label still reaches the field or the
    // button beneath it.
    label.fields.raycastTarget = false;
    return o;
}

// The emitter stays where it was created until DemoTapCounter moves it to a tap; the two in this
// scene differ in count, speed and colour.
Engine::ParticleSystem& Sparks(const std::string& name, int count, float speed, Engine::Color color) {
    auto& sparks = GameObject::Create(name).AddComponent<Engine::ParticleSystem>();
    sparks.fields.burstCount = count;
    sparks.fields.lifetime = 0.7f;
    sparks.fields.startSpeed = speed;
    sparks.fields.startSize = 0.6f;
    sparks.fields.endSize = 0.12f;
    sparks.fields.startColor = color;
    sparks.fields.gravity = {0, -3, 0};
    return sparks;
}

GameObject& BuildAsteroid() {
    GameObject& rock = GameObject::Create("Asteroid");
    rock.GetTransform().SetLocalScale({RockScale, RockScale, RockScale});
    rock.GetTransform().SetLocalEulerAngles({20, 30, 0});
    auto& renderer = rock.AddComponent<Engine::MeshRenderer>();
    renderer.fields.mesh = MakeDemoAsteroid(7);
    renderer.fields.materials = DemoAsteroidMaterials();
    // Matches the radius the mesh has before its lumps are applied, so taps are tested against a
    // plain circle and not the rough outline.
    rock.AddComponent<Engine::CircleCollider2D>().fields.radius = 0.5f;
    rock.AddComponent<DemoSpin>();
    return rock;
}

GameObject& BuildResetButton(Engine::Transform& canvas) {
    GameObject& reset = GameObject::CreateUi("Reset Button", &canvas);
    reset.GetRectTransform()->SetAnchorMin({0.5f, 0});
    reset.GetRectTransform()->SetAnchorMax({0.5f, 0});
    reset.GetRectTransform()->SetAnchoredPosition({0, 230});
    reset.GetRectTransform()->SetSizeDelta({440, 154});
    auto& image = reset.AddComponent<Engine::Image>();
    image.fields.sprite = {"Sprites/Button.svg"};
    image.fields.color = {0.30f, 0.52f, 0.98f, 1};
    reset.AddComponent<Engine::Button>();
    // Label measures from the top edge, and 77 is half the button's height of 154, which puts the
    // text halfway down.
    Label("Reset Label", reset.GetTransform(), {0, -77}, "Reset", 60, {1, 1, 1, 1}, true);
    return reset;
}

} // namespace

void BuildDemoScene(Engine::Scene& scene) {
    (void)scene;
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.AddComponent<DemoPacing>();
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    // This is half the visible height, so the view is 16 world units tall and the rock, about 4.5
    // across, fills a little over a quarter of it.
    camera.fields.orthographicSize = 8;
    camera.fields.background = {0.01f, 0.015f, 0.045f, 1};
    camera.fields.backgroundSprite = {"Sprites/Starfield.svg"};
    GameObject& rock = BuildAsteroid();
    auto& hitSparks = Sparks("Hit Sparks", 28, 7, {1, 0.78f, 0.35f, 1});
    auto& fieldSparks = Sparks("Field Sparks", 14, 4, {0.55f, 0.75f, 1, 1});
    auto& sounds = GameObject::Create("Sounds").AddComponent<Engine::AudioSource>();
    auto& music = GameObject::Create("Music").AddComponent<Engine::AudioSource>();
    music.fields = {{"Audio/Music.wav"}, true, 0.45f, true};

    GameObject& canvas = GameObject::CreateUi("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    GameObject& title =
        Label("Title", canvas.GetTransform(), {0, -150}, "Idle Asteroids", 96, {1, 0.84f, 0.46f, 1}, true);
    title.AddComponent<Engine::CanvasGroup>();
    title.AddComponent<DemoFadeIn>();
    GameObject& taps = Label("Taps", canvas.GetTransform(), {0, -300}, "", 68, {0.92f, 0.95f, 1, 1});
    GameObject& clock = Label("Clock", canvas.GetTransform(), {0, -400}, "", 44, {0.58f, 0.66f, 0.86f, 1});
    GameObject& hint =
        Label("Hint", canvas.GetTransform(), {0, 0}, "Tap the asteroid", 44, {0.58f, 0.66f, 0.86f, 1});
    // Label anchors to the top edge, so the anchors and the position are replaced here to measure
    // the hint from the bottom.
    hint.GetRectTransform()->SetAnchorMin({0.5f, 0});
    hint.GetRectTransform()->SetAnchorMax({0.5f, 0});
    hint.GetRectTransform()->SetAnchoredPosition({0, 420});
    GameObject& reset = BuildResetButton(canvas.GetTransform());

    // The counter must sit on the rock itself, because Punch scales the transform of its own
    // object.
    auto& counter = rock.AddComponent<DemoTapCounter>();
    // Filled by position in the order of DemoTapCounter::Fields. The two spark handles have the
    // same type, so swapping them would compile and exchange the effects.
    counter.fields = {taps.GetComponent<Engine::TextLabel>(), &hitSparks, &fieldSparks,
                      reset.GetComponent<Engine::Button>(), &sounds};
    clock.AddComponent<DemoClock>().fields.label = clock.GetComponent<Engine::TextLabel>();
}

} // namespace Idle::Content
