/*
 * Ties two toggles to the stored shake and flash switches. Awake connects their buttons and draws
 * the first state; a press writes the opposite of the stored value and then redraws both toggles
 * from the preferences, so no second copy of the state is kept here.
 */
#include "ui/ComfortSettingsDisplay.h"

#include "ui/ComfortSettings.h"

namespace Idle::Game::UI {

namespace {

Engine::Button* ButtonOf(VeskoLibrary::UI::SwitchImageSprite* toggle) {
    return toggle ? toggle->fields._button.Get() : nullptr;
}

} // namespace

void ComfortSettingsDisplay::Awake() {
    // A missing toggle or button is skipped, and the other one still works.
    if (Engine::Button* shake = ButtonOf(fields.shake.Get()))
        _shakeClick = shake->OnClick.Connect(this, &ComfortSettingsDisplay::FlipShake);
    if (Engine::Button* flash = ButtonOf(fields.flash.Get()))
        _flashClick = flash->OnClick.Connect(this, &ComfortSettingsDisplay::FlipFlash);
    Show();
}

void ComfortSettingsDisplay::FlipShake() {
    ComfortSettings::SetShake(!ComfortSettings::Shake());
    Show();
}

void ComfortSettingsDisplay::FlipFlash() {
    ComfortSettings::SetFlash(!ComfortSettings::Flash());
    Show();
}

void ComfortSettingsDisplay::Show() {
    if (auto* shake = fields.shake.Get()) (void)shake->TrySwitch(ComfortSettings::Shake(), false);
    if (auto* flash = fields.flash.Get()) (void)flash->TrySwitch(ComfortSettings::Flash(), false);
}

void ComfortSettingsDisplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.shake);
    map.Remap(fields.flash);
}

} // namespace Idle::Game::UI
