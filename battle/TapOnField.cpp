#include "battle/TapOnField.h"

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"

namespace Idle::Game {

void TapOnField::Update() {
    // The press test comes before the widget test only because it is cheaper; neither has side effects.
    if (!Engine::Input::GetPointerDown()) return;
    if (Engine::EventSystem::IsPointerOverWidget()) return;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    const Engine::Vector2 pointer = Engine::Input::PointerPosition();
    const Engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    if (Engine::Physics2D::OverlapPoint({world.x, world.y})) OnTap.Raise();
}

} // namespace Idle::Game
