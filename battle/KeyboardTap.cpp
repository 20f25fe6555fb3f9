/*
 * Polls the tap keys once per frame and turns a press into a tap at the shown enemy's position on
 * screen, handed to TapOnField.
 */
#include "battle/KeyboardTap.h"

#include "battle/SceneReference.h"
#include "engine/Camera.h"
#include "engine/Input.h"

#include <string>

namespace Idle::Game {

bool KeyboardTap::TapKeyPressed() {
    for (std::string_view name : TapKeys) {
        const std::string key(name);
        // The first key found ends the search, so several keys in one frame still make one tap.
        if (Engine::Input::GetKeyDown(key) || Engine::Input::GetKeyRepeat(key)) return true;
    }
    return false;
}

void KeyboardTap::Update() {
    if (!TapKeyPressed()) return;
    const Enemy* enemy = Require(fields.levelInformation, *this, "levelInformation").ShownEnemy();
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without an enemy or a main camera the press is dropped, not kept for a later frame.
    if (!enemy || !camera) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(enemy->GetTransform().Position());
    Require(fields.tapOnField, *this, "tapOnField").TapAt({screen.x, screen.y});
}

void KeyboardTap::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.tapOnField);
    map.Remap(fields.levelInformation);
}

} // namespace Idle::Game
