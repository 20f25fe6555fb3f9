/*
 * Each frame a fresh press goes from Update to TapAt, which tries its refusals in turn, maps the
 * screen point into the world and raises OnTap if the collider covers it. Direct calls of TapAt
 * share the stored frame number with Update, so both together yield at most one tap per frame.
 */
#include "battle/TapOnField.h"

#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"

namespace Idle::Game {

void TapOnField::Awake() {
    if (!fields.collider) fields.collider = GetGameObject().GetComponent<Engine::Collider2D>();
}

void TapOnField::Update() {
    // The press test comes before the widget test only because it is cheaper; neither has side effects.
    if (!Engine::Input::GetPointerDown()) return;
    TapAt(Engine::Input::PointerPosition());
}

bool TapOnField::TapAt(Engine::Vector2 screenPoint) {
    if (_lastTapFrame == Engine::Time::FrameCount()) return false;
    if (Engine::EventSystem::RaycastTopmost(screenPoint)) return false;
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Collider2D* collider = fields.collider.Get();
    if (!camera || !collider || !collider->IsActiveAndEnabled()) return false;
    const Engine::Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    const Engine::Vector2 point{world.x, world.y};
    if (!collider->OverlapPoint(point)) return false;
    // Stored before the raise, so a handler that calls TapAt again is refused; a refused point
    // leaves it unchanged.
    _lastTapFrame = Engine::Time::FrameCount();
    OnTap.Raise(point);
    return true;
}

void TapOnField::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.collider);
}

} // namespace Idle::Game
