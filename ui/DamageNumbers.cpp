/*
 * Launches a pooled label with the tap damage where the player taps. While enabled it listens to
 * taps and to enemy deaths; a death records its frame, by which Show tells the killing tap from
 * taps on an enemy already dead. The tapped point goes from world to screen pixels to area units
 * before the flight is built.
 */
#include "ui/DamageNumbers.h"

#include "engine/Camera.h"
#include "engine/Time.h"
#include "ui/Reference.h"

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

namespace {

// Sideways offsets (canvas units) of successive numbers, so that a burst on one spot stays readable.
constexpr float Spread[] = {0, -70, 60, -30, 85, -95, 30};

} // namespace

void DamageNumbers::OnEnable() {
    TapOnField& taps = Require(fields.tapOnField);
    EnemyHealth& health = Require(fields.enemyHealth);
    _taps = taps.OnTap.Connect(this, &DamageNumbers::Show);
    _kills = health.OnDestroy.Connect(this, &DamageNumbers::NoteKill);
}

void DamageNumbers::OnDisable() {
    _taps.Disconnect();
    _kills.Disconnect();
}

void DamageNumbers::NoteKill() {
    _killFrame = Engine::Time::FrameCount();
}

void DamageNumbers::Show(Engine::Vector2 worldPoint) {
    // The tap damage has been dealt before this handler runs: a tap that killed still counts.
    const EnemyHealth& health = Require(fields.enemyHealth);
    // A kill noted in frame 500 still shows its tap in frame 500; a tap in frame 501 on the dead
    // enemy is dropped.
    if (health.IsDeath() && _killFrame != Engine::Time::FrameCount()) return;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    const Engine::RectTransform& area = Require(fields.area);
    const Engine::Vector3 screen = camera->WorldToScreenPoint({worldPoint.x, worldPoint.y, 0});
    Engine::Vector2 from = AreaPointOfScreen(area, {screen.x, screen.y});
    // The offsets repeat after seven launches: launches 0, 1 and 7 shift by 0, -70 and 0.
    from.x += Spread[static_cast<std::size_t>(_launches++) % std::size(Spread)];
    const Flight flight{from, {from.x, from.y + fields.rise}, fields.seconds};
    _labels.Launch(Require(fields.pool), Require(fields.tapDamageDealer).Value().ToString(), flight, area,
                   fields.ceiling.Get());
}

void DamageNumbers::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.tapOnField);
    map.Remap(fields.tapDamageDealer);
    map.Remap(fields.enemyHealth);
    map.Remap(fields.pool);
    map.Remap(fields.area);
    map.Remap(fields.ceiling);
}

} // namespace Idle::Game::UI
