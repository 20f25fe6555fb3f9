/*
 * Plays a short camera shake and screen flash for each kill reported by the enemy's health. Play
 * sets the strength and time left and draws the first frame; the Fade routine then counts down and
 * redraws until Stop restores the camera and hides the flash. Shake and flash have separate flags
 * but share one countdown, which a new kill restarts.
 */
#include "ui/KillFeedback.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/ComfortSettings.h"
#include "ui/Reference.h"

#include <algorithm>
#include <cmath>

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

void KillFeedback::OnEnable() {
    _kills = Require(fields.enemyHealth).OnDestroy.Connect(this, &KillFeedback::Play);
}

void KillFeedback::OnDisable() {
    // Disconnected before Stop, so no kill can start the effect again once it is cleared.
    _kills.Disconnect();
    Stop();
}

void KillFeedback::Play() {
    const LevelInformation* flow = fields.levelInformation.Get();
    const bool boss = flow && flow->IsBoss();
    // A kill during a shake keeps the rest position taken by the first one.
    if (!_shaking) {
        if (Engine::Transform* camera = fields.camera.Get()) _cameraRest = camera->Position();
    }
    _shaking = _shaking || ComfortSettings::Shake();
    if (ComfortSettings::Flash() && Engine::Time::GameTime() - _flashStart >= MinFlashGap) StartFlash();
    // Nothing to play: the shake is off, and the flash is off or still within its gap.
    if (!_shaking && !_flashing) return;
    _playing = true;
    _strength = boss ? fields.bossFactor : 1;
    // With the default fields an ordinary kill plays for 0.3 s and a boss for 0.6 s.
    _left = fields.seconds * _strength;
    ShowFrame(_left);
    // A running Fade picks up the new _left by itself; a second routine would count the time down
    // twice as fast.
    if (!_fade.IsRunning()) _fade = StartRoutine(Fade());
}

void KillFeedback::StartFlash() {
    _flashing = true;
    _flashStart = Engine::Time::GameTime();
    if (Engine::Image* flash = fields.flash.Get()) flash->GetGameObject().SetActive(true);
}

Engine::Routine KillFeedback::Fade() {
    while (_playing) {
        co_await Engine::NextFrame{};
        _left -= Engine::Time::DeltaTime();
        if (_left <= 0) {
            Stop();
            co_return;
        }
        ShowFrame(_left);
    }
}

void KillFeedback::ShowFrame(float remaining) {
    const float share = remaining / (fields.seconds * _strength); // 1 at the kill, 0 at the end
    Engine::Transform* camera = fields.camera.Get();
    if (_shaking && camera) {
        // A fixed pattern rather than random jitter, so that seeded runs replay exactly.
        const float phase = remaining * 70;
        // By default a boss starts with a reach of 0.12 * 2 = 0.24 units, down to 0.12 halfway
        // through.
        const float reach = fields.amplitude * _strength * share;
        camera->SetPosition({_cameraRest.x + reach * std::sin(phase),
                             _cameraRest.y + reach * std::cos(phase * 1.3f), _cameraRest.z});
    }
    Engine::Image* flash = fields.flash.Get();
    if (_flashing && flash) {
        // A kill within the gap lengthens the fade of the flash shown but never lights it again.
        const float since = static_cast<float>(Engine::Time::GameTime() - _flashStart);
        // For two ordinary kills 0.2 s apart, share is back at 1 but fade is 1 - 0.2 / 0.3, about
        // 0.33, and the smaller one is used below.
        const float fade = std::clamp(1 - since / (fields.seconds * _strength), 0.0f, 1.0f);
        Engine::Color color = flash->GetColor();
        // Squared, so the light drops quickly at first: halfway, 0.18 becomes 0.045. A boss's 0.36
        // is capped at 0.25 before the fade.
        color.a = std::min(fields.flashAlpha * _strength, MaxFlashAlpha) * std::min(share, fade) *
                  std::min(share, fade);
        flash->SetColor(color);
    }
}

void KillFeedback::Stop() {
    // The camera is put back only after a shake, since otherwise this class has not moved it.
    // _flashStart is left alone, so the gap also holds between separate plays.
    if (_shaking) {
        if (Engine::Transform* camera = fields.camera.Get()) camera->SetPosition(_cameraRest);
    }
    if (Engine::Image* flash = fields.flash.Get()) flash->GetGameObject().SetActive(false);
    _playing = false;
    _shaking = false;
    _flashing = false;
    _left = 0;
}

void KillFeedback::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.enemyHealth);
    map.Remap(fields.levelInformation);
    map.Remap(fields.camera);
    map.Remap(fields.flash);
}

} // namespace Idle::Game::UI
