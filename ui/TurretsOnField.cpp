/*
 * Builds a ring of turret images from saved records and animates passive damage from it. Init
 * clones, places and wires the turrets; after that the records' events show and brighten them.
 * While the component is enabled, Tick launches one shot from each active turret and one number
 * with the total damage. NoteKill stores the frame of the last kill, which Tick needs to tell a
 * killing tick from one that came too late.
 */
#include "ui/TurretsOnField.h"

#include "battle/PeriodicDamage.h"
#include "core/Enums.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/Reference.h"

#include <cmath>
#include <numbers>
#include <string>

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

namespace {

// Places picks its points from these steps, so this also limits how finely a turret can be
// positioned.
constexpr int RingSteps = 2000; // of the polyline that measures the ellipse

Engine::Vector2 OnEllipse(Engine::Vector2 radii, int step) {
    // From the top, clockwise.
    const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * step / RingSteps;
    return {static_cast<float>(radii.x * std::cos(angle)), static_cast<float>(radii.y * std::sin(angle))};
}

double Distance(Engine::Vector2 a, Engine::Vector2 b) {
    return std::hypot(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y));
}

} // namespace

// Sums chord lengths into a table, then walks it once, since the targets only grow from slot to
// slot. With equal radii and 4 slots the targets are 0, 1/4, 1/2 and 3/4 of the length: top,
// right, bottom and left, to within a step. Zero or fewer slots give an empty result.
std::vector<Engine::Vector2> TurretsOnField::Places(Engine::Vector2 radii, int slots) {
    std::vector<double> along(RingSteps + 1, 0.0); // the length of the ellipse up to each step
    for (int step = 1; step <= RingSteps; ++step)
        along[static_cast<std::size_t>(step)] =
            along[static_cast<std::size_t>(step - 1)] + Distance(OnEllipse(radii, step - 1), OnEllipse(radii, step));
    std::vector<Engine::Vector2> places;
    int step = 0;
    for (int slot = 0; slot < slots; ++slot) {
        // Stays below the full length because slot is less than slots, so the search below ends
        // before it runs off the table.
        const double target = along.back() * slot / slots;
        while (along[static_cast<std::size_t>(step + 1)] < target) ++step;
        places.push_back(OnEllipse(radii, step));
    }
    return places;
}

// 0 modules give 0.55, 1 gives 0.64 and 10 give about 0.95; a negative count is treated as 0.
float TurretsOnField::Brightness(int modules) {
    // Dim without modules, nearly full light by ten; every module adds some.
    return 1 - 0.45f * std::pow(0.8f, static_cast<float>(std::max(modules, 0)));
}

void TurretsOnField::Brighten(Engine::Image& turret, int modules) {
    const float light = Brightness(modules);
    turret.SetColor({light, light, light, 1});
}

// A repeated call first destroys the earlier turrets and drops their record connections, so
// nothing is doubled.
void TurretsOnField::Init(const std::vector<Turret>& turrets) {
    for (const auto& made : _turrets)
        if (made) Engine::Destroy(made->GetGameObject());
    _turrets.clear();
    _records.clear();
    const Engine::Image& original = Require(fields.turretTemplate);
    Engine::RectTransform& ring = Require(fields.ring);
    // There are at least as many places as turrets, so places[i] stays in range. With 25 slots, 3
    // turrets take the first three neighbouring places and are not spread around the ring; 30
    // turrets get 30 places.
    const std::vector<Engine::Vector2> places =
        Places(fields.radii, std::max(fields.slots, static_cast<int>(turrets.size())));
    for (std::size_t i = 0; i < turrets.size(); ++i) {
        ArmamentSavedData& record = turrets[i].record;
        Engine::Image& turret = Engine::Clone(original, &ring);
        turret.GetGameObject().SetName(std::string(Enums::NameOf(record.Type())) + " On Field");
        turret.SetSprite(turrets[i].icon);
        turret.GetGameObject().GetRectTransform()->SetAnchoredPosition(places[i]);
        Brighten(turret, record.CountModules());
        turret.GetGameObject().SetActive(record.UpgradeNumber() > 0);
        Engine::Handle<Engine::Image> handle(&turret);
        _turrets.push_back(handle);
        // The handler keeps a handle, not a reference, so an event that arrives after the image
        // was destroyed does nothing.
        _records.push_back(record.OnChangeUpgradeNumber.Connect([handle](int, int current) {
            if (Engine::Image* shown = handle.Get()) shown->GetGameObject().SetActive(current > 0);
        }));
        _records.push_back(record.OnChangeCountModules.Connect([handle](int, int current) {
            if (Engine::Image* shown = handle.Get()) Brighten(*shown, current);
        }));
    }
}

void TurretsOnField::OnEnable() {
    DamageDealer& dealer = Require(fields.damageDealer);
    _ticks = Require(dealer.fields.periodicDamage).OnTick.Connect(this, &TurretsOnField::Tick);
    _kills = Require(fields.enemyHealth).OnDestroy.Connect(this, &TurretsOnField::NoteKill);
}

void TurretsOnField::OnDisable() {
    _ticks.Disconnect();
    _kills.Disconnect();
}

// After a kill in frame 120, a tick in frame 120 still shows its shots although the enemy is dead;
// a tick in frame 121 shows none.
void TurretsOnField::NoteKill() {
    _killFrame = Engine::Time::FrameCount();
}

void TurretsOnField::Tick() {
    const DamageDealer& dealer = Require(fields.damageDealer);
    const ScientificNotation damage = dealer.GrossValue() * Require(dealer.fields.periodicDamage).Range();
    if (damage.IsZero()) return;
    // The tick may run before or after the dealer's: a health shut before the tick deals nothing,
    // one that the tick itself killed took it all.
    const EnemyHealth& health = Require(fields.enemyHealth);
    if (health.IsDeath() && _killFrame != Engine::Time::FrameCount()) return;
    VeskoLibrary::Pooling::PoolContainer& shots = Require(fields.shotPool);
    for (const auto& turret : _turrets) {
        if (!turret || !turret->GetGameObject().ActiveSelf()) continue;
        const Engine::Vector2 from = turret->GetGameObject().GetRectTransform()->AnchoredPosition();
        // Positions are measured from the ring's centre, so scaling one down moves it towards the
        // enemy: with a reach of 0.65, a shot from (0, 290) ends at (0, 101.5).
        const Engine::Vector2 to{from.x * (1 - fields.shotReach), from.y * (1 - fields.shotReach)};
        _shots.Launch(shots, "", {from, to, fields.shotSeconds});
    }
    const Engine::RectTransform& area = Require(fields.area);
    Engine::Vector2 from = AreaPointOfScreen(area, Require(fields.ring).WorldRect().Center());
    // The number starts half a rise above the centre and climbs a full one: with 160, from 80 to
    // 240 above.
    from.y += fields.numberRise / 2;
    _numbers.Launch(Require(fields.numberPool), damage.ToString(),
                    {from, {from.x, from.y + fields.numberRise}, fields.numberSeconds}, area, fields.ceiling.Get());
}

void TurretsOnField::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.damageDealer);
    map.Remap(fields.enemyHealth);
    map.Remap(fields.turretTemplate);
    map.Remap(fields.ring);
    map.Remap(fields.shotPool);
    map.Remap(fields.numberPool);
    map.Remap(fields.area);
    map.Remap(fields.ceiling);
}

} // namespace Idle::Game::UI
