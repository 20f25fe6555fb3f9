#include "content/HudPreview.h"

#include "battle/DamageDealer.h"
#include "battle/EnemyHealth.h"
#include "battle/IDamageReporter.h"
#include "battle/PeriodicDamage.h"
#include "battle/TapDamageDealer.h"
#include "battle/TapOnField.h"
#include "content/GameWindows.h"
#include "content/Hud.h"
#include "content/PreviewCamera.h"
#include "core/IObserverBase.h"
#include "core/SecureInt.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "state/GameInfo.h"
#include "state/JsonSavedData.h"

#include <memory>

namespace Idle::Content {
namespace {

using Engine::GameObject;
using Idle::Game::ScientificNotation;

constexpr int SampleLevel = 12;

// The level numbers of the preview: starts at the highest level and steps between 1 and it with the
// two arrow buttons, which are interactable only where they can step.
class PreviewLevel final : public Engine::Component, public VeskoLibrary::IObserverBase<SecureInt> {
public:
    struct Fields {
        Engine::Handle<Engine::Button> previous;
        Engine::Handle<Engine::Button> next;
        int maxLevel = SampleLevel;
    };
    Fields fields;

    [[nodiscard]] SecureInt Value() const override { return _value; }

    void Awake() override {
        if (Engine::Button* previous = fields.previous.Get())
            _previousClick = previous->OnClick.Connect([this] { Step(-1); });
        if (Engine::Button* next = fields.next.Get()) _nextClick = next->OnClick.Connect([this] { Step(1); });
        SetValue(fields.maxLevel);
    }

private:
    void Step(int by) {
        const int level = _value + by;
        if (level >= 1 && level <= fields.maxLevel) SetValue(level);
    }
    void SetValue(SecureInt value) {
        _value = value;
        if (Engine::Button* previous = fields.previous.Get()) previous->SetInteractable(_value != 1);
        if (Engine::Button* next = fields.next.Get()) next->SetInteractable(_value != fields.maxLevel);
        OnChange.Raise(value);
    }

    SecureInt _value;
    Engine::ScopedConnection _previousClick;
    Engine::ScopedConnection _nextClick;
};

// A turret row that reports one fixed damage per second.
class SampleTurrets final : public Idle::Game::IDamageReporter {
public:
    void Report(ScientificNotation damage) { OnChangeDamage.Raise(ScientificNotation(), damage); }
};

// Owns the sample game state for the life of the preview and hands it to the display, the passive
// damage and the enemy's health, as the game scene's start-up does.
class PreviewState final : public Engine::Component {
public:
    struct Fields {
        Hud hud;
        Engine::Handle<Idle::Game::DamageDealer> damageDealer;
        Engine::Handle<Idle::Game::EnemyHealth> enemyHealth;
    };
    Fields fields;

    void Awake() override {
        Idle::Game::Data::JsonSavedData document;
        document.Level = {SampleLevel - 1, SampleLevel};
        document.Coins = {1.234, 6};
        document.Grols = {1.5, 1};
        document.Gems = 250;
        _gameInfo = std::make_unique<Idle::Game::GameInfo>(document);
        fields.hud.InitCurrencyDisplays(*_gameInfo);
        if (auto* damage = fields.damageDealer.Get()) {
            damage->Init({&_turrets});
            _turrets.Report(1520);
        }
        if (auto* health = fields.enemyHealth.Get())
            health->Init(_gameInfo->Level().CurrentLevel(), 1, false);
    }
    void OnEnable() override { StartRoutine(HitOnce()); }

private:
    // A partly filled bar, once the enemy's show delay has passed.
    Engine::Routine HitOnce() {
        co_await Engine::WaitSeconds{0.5};
        if (auto* health = fields.enemyHealth.Get()) health->GetDamage(health->Value() * (1.0 / 3));
    }

    std::unique_ptr<Idle::Game::GameInfo> _gameInfo;
    SampleTurrets _turrets;
};

} // namespace

void BuildHudPreview(Engine::Scene& scene) {
    (void)scene; // objects join the scene being built
    CreatePreviewCamera();

    GameObject& battle = GameObject::Create("Preview Battle");
    auto& health = battle.AddComponent<Idle::Game::EnemyHealth>();
    // A clock that ticks once a day: the sample enemy keeps the health the preview shows.
    auto& clock = battle.AddComponent<Idle::Game::PeriodicDamage>();
    clock.fields.range = 86400;
    auto& damage = battle.AddComponent<Idle::Game::DamageDealer>();
    damage.fields = {&health, &clock};
    auto& taps = battle.AddComponent<Idle::Game::TapOnField>();
    auto& tapDamage = battle.AddComponent<Idle::Game::TapDamageDealer>();
    tapDamage.fields = {&taps, &damage, &health};

    auto& level = GameObject::Create("Preview Level").AddComponent<PreviewLevel>();
    GameObject& canvas = CreateHudCanvas();
    const Hud hud = BuildHud(canvas.GetTransform(), {&damage, &tapDamage, &health, &level});
    BuildGameWindows(canvas.GetTransform(), hud);
    level.fields.previous = hud.previousLevelButton;
    level.fields.next = hud.nextLevelButton;
    battle.AddComponent<PreviewState>().fields = {hud, &damage, &health};
}

Engine::SceneEntry HudPreviewEntry() {
    return {"Hud Preview", BuildHudPreview};
}

} // namespace Idle::Content
