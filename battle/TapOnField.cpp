#include "battle/TapOnField.h"

#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"

namespace Idle::Game {

void TapOnField::Awake() {
    if (!fields.collider) fields.collider = GetGameObject().GetComponent<Engine::Collider2D>();
}

void TapOnField::Update() {
    // The press test comes before the widget test only because it is cheaper; neither has side effects.
    if (!Engine::Input::GetPointerDown()) return;
    if (Engine::EventSystem::IsPointerOverWidget()) return;
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Collider2D* collider = fields.collider.Get();
    if (!camera || !collider || !collider->IsActiveAndEnabled()) return;
    const Engine::Vector2 pointer = Engine::Input::PointerPosition();
    const Engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    const Engine::Vector2 point{world.x, world.y};
    if (collider->OverlapPoint(point)) OnTap.Raise(point);
}

void TapOnField::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.collider);
}

} // namespace Idle::Game
