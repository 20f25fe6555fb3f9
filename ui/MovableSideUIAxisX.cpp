/*
 * Slides a panel sideways between two x positions that Awake records, so Awake must run before
 * either move.
 */
#include "ui/MovableSideUIAxisX.h"

namespace Idle::Game::UI {

void MovableSideUIAxisX::Awake() {
    const Engine::RectTransform& panel = SideUI();
    const float start = panel.AnchoredPosition().x;
    // A panel resting at x = -200 with a width of 200 is shown at 0.
    _positionMoving = {start, start + panel.GetRect().width};
}

void MovableSideUIAxisX::Move(std::function<void()> callback) {
    StartMove(Engine::Tweens::MoveAnchoredX(SideUI(), _positionMoving.y, fields._moveTime),
              [callback = std::move(callback)] {
                  // The callback may be empty, and calling an empty std::function throws.
                  if (callback) callback();
              });
}

void MovableSideUIAxisX::MoveToStart(std::function<void()> callback) {
    StartMove(Engine::Tweens::MoveAnchoredX(SideUI(), _positionMoving.x, fields._moveTime),
              [callback = std::move(callback)] {
                  if (callback) callback();
              });
}

} // namespace Idle::Game::UI
