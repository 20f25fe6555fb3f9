#pragma once

#include "engine/Button.h"
#include "engine/Object.h"
#include "ui/Reference.h"
#include "ui/SwitchButtonColorActivity.h"

namespace Idle::Game::UI {

// The button a row's two-colour switch shows; a missing switch or button is an authoring fault.
inline Engine::Button& ButtonOf(const Engine::Handle<VeskoLibrary::UI::SwitchButtonColorActivity>& sw) {
    return VeskoLibrary::UI::Require(VeskoLibrary::UI::Require(sw).fields._button);
}

} // namespace Idle::Game::UI
