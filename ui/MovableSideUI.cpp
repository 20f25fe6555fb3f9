/*
 * Holds what the sliding panels share: access to the authored panel and a single running move.
 */
#include "ui/MovableSideUI.h"

#include "ui/Reference.h"

namespace Idle::Game::UI {

Engine::RectTransform& MovableSideUI::SideUI() const {
    return VeskoLibrary::UI::Require(fields._sideUI);
}

void MovableSideUI::StartMove(Engine::Tween tween, std::function<void()> onArrived) {
    // The old move is killed before its handle is overwritten, while it can still be reached.
    _moveTween.Kill();
    _moveTween = tween;
    _moveTween.OnComplete(std::move(onArrived));
}

void MovableSideUI::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._sideUI);
}

} // namespace Idle::Game::UI
