/*
 * Flies a pooled label along a straight path while it fades, and holds the geometry for choosing
 * that path. Launch stores the flight and activates the label; Update ages it and returns it at
 * the end. The free functions convert screen pixels to area units, find the room for labels and
 * shift both ends of a flight into it.
 */
#include "ui/FlyingLabel.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Tween.h"

#include <algorithm>

namespace Idle::Game::UI {

void FlyingLabel::Launch(const std::string& text, const Flight& flight) {
    if (Engine::TextLabel* label = fields.label.Get()) label->SetText(text);
    _flight = flight;
    _age = 0;
    // Placed before activation, because a reused label still has the position and alpha of its
    // last flight.
    Place(0);
    GetGameObject().SetActive(true);
}

bool FlyingLabel::IsFlying() const {
    return GetGameObject().ActiveInHierarchy();
}

void FlyingLabel::Update() {
    _age += Engine::Time::DeltaTime();
    // A duration of zero or less counts as finished, which avoids the division and returns the
    // label at its first Update.
    const float progress = _flight.seconds > 0 ? _age / _flight.seconds : 1;
    if (progress >= 1) {
        Return();
        return;
    }
    Place(progress);
}

void FlyingLabel::Place(float progress) {
    if (Engine::RectTransform* rect = GetGameObject().GetRectTransform()) {
        const float eased = Engine::Evaluate(Engine::Ease::OutCubic, progress);
        rect->SetAnchoredPosition({_flight.from.x + (_flight.to.x - _flight.from.x) * eased,
                                   _flight.from.y + (_flight.to.y - _flight.from.y) * eased});
    }
    // The fade follows the plain progress, not the eased one: alpha is 1 up to 0.6, 0.5 at 0.8 and
    // near 0 at the end.
    if (Engine::CanvasGroup* group = fields.group.Get())
        group->SetAlpha(progress <= FadeFrom ? 1 : 1 - (progress - FadeFrom) / (1 - FadeFrom));
}

void FlyingLabel::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.label);
    map.Remap(fields.group);
}

Engine::Vector2 AreaPointOfScreen(const Engine::RectTransform& area, Engine::Vector2 screenPoint) {
    const Engine::Rect rect = area.WorldRect();
    // The lower bound prevents a division by zero. With the area's left edge at pixel 100 and 2
    // pixels per unit, screen x 300 becomes 100.
    const float ppu = std::max(area.PixelsPerUnit(), 1e-6f);
    return {(screenPoint.x - rect.x) / ppu, (screenPoint.y - rect.y) / ppu};
}

Engine::Rect FlightRoom(const Engine::RectTransform& area, const Engine::RectTransform* ceiling) {
    Engine::Rect pixels = Engine::Intersect(area.WorldRect(), Engine::Screen::SafeArea());
    if (ceiling) {
        const float top = std::min(pixels.y + pixels.height, ceiling->WorldRect().y);
        pixels.height = std::max(top - pixels.y, 0.0f);
    }
    const Engine::Vector2 low = AreaPointOfScreen(area, pixels.Min());
    const Engine::Vector2 high = AreaPointOfScreen(area, pixels.Max());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

namespace {

// The nearest coordinate that keeps [point - below, point + above] inside [low, high]; the middle
// when the extent is larger than the room.
float KeptBetween(float point, float below, float above, float low, float high) {
    // A room of 0 to 100 with 20 below and 30 above the point allows 20 to 70. With 60 on both
    // sides the limits cross at 60 and 40, which std::clamp does not permit, so the middle, 50, is
    // used.
    const float least = low + below;
    const float most = high - above;
    if (most < least) return (least + most) / 2;
    return std::clamp(point, least, most);
}

Engine::Vector2 KeptInside(Engine::Vector2 point, Engine::Vector2 size, Engine::Vector2 pivot, Engine::Rect room) {
    // The pivot splits the size: at pivot x 0.25, a label 80 wide needs 20 to the left and 60 to
    // the right.
    return {KeptBetween(point.x, size.x * pivot.x, size.x * (1 - pivot.x), room.x, room.x + room.width),
            KeptBetween(point.y, size.y * pivot.y, size.y * (1 - pivot.y), room.y, room.y + room.height)};
}

} // namespace

Flight KeptInside(const Flight& flight, const Engine::RectTransform& label, const Engine::RectTransform& area,
                  Engine::Rect room) {
    const float ppu = std::max(area.PixelsPerUnit(), 1e-6f);
    const Engine::Rect rect = label.WorldRect();
    const Engine::Vector2 size{rect.width / ppu, rect.height / ppu};
    return {KeptInside(flight.from, size, label.Pivot(), room), KeptInside(flight.to, size, label.Pivot(), room),
            flight.seconds};
}

} // namespace Idle::Game::UI
