#include "ui/FlyingLabel.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/Tween.h"

#include <algorithm>

namespace Idle::Game::UI {

void FlyingLabel::Launch(const std::string& text, const Flight& flight) {
    if (Engine::TextLabel* label = fields.label.Get()) label->SetText(text);
    _flight = flight;
    _age = 0;
    Place(0);
    GetGameObject().SetActive(true);
}

bool FlyingLabel::IsFlying() const {
    return GetGameObject().ActiveInHierarchy();
}

void FlyingLabel::Update() {
    _age += Engine::Time::DeltaTime();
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
    if (Engine::CanvasGroup* group = fields.group.Get())
        group->SetAlpha(progress <= FadeFrom ? 1 : 1 - (progress - FadeFrom) / (1 - FadeFrom));
}

void FlyingLabel::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.label);
    map.Remap(fields.group);
}

Engine::Vector2 AreaPointOfScreen(const Engine::RectTransform& area, Engine::Vector2 screenPoint) {
    const Engine::Rect rect = area.WorldRect();
    const float ppu = std::max(area.PixelsPerUnit(), 1e-6f);
    return {(screenPoint.x - rect.x) / ppu, (screenPoint.y - rect.y) / ppu};
}

} // namespace Idle::Game::UI
