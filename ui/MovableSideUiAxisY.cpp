/*
 * Slides a side panel along its anchored y between two places worked out once in Awake: x of
 * _positionMoving holds the place it starts from and y the place where it is shown. Move and
 * MoveToStart each tween to one of them, so Awake must have run before either.
 */
#include "ui/MovableSideUiAxisY.h"

#include "engine/GameObject.h"

namespace Idle::Game::UI {

void MovableSideUiAxisY::Awake() {
    const Engine::RectTransform& panel = SideUI();
    // The authored offset stays as authored, so that a clone of this object computes the same move.
    int offset = fields._offset;
    // Zero stands for the panel's own height: 300 high with Down gives -300, so a panel starting
    // at y 20 is shown at -280.
    if (offset == 0) offset = static_cast<int>(panel.GetRect().height);
    if (fields._moveType == MoveType::Down) offset = -offset;
    const float start = panel.AnchoredPosition().y;
    _positionMoving = {start, start + static_cast<float>(offset)};
}

void MovableSideUiAxisY::Move(std::function<void()> callback) {
    Engine::RectTransform& panel = SideUI();
    panel.GetGameObject().SetActive(true);
    StartMove(Engine::Tweens::MoveAnchoredY(panel, _positionMoving.y, fields._moveTime),
              [callback = std::move(callback)] {
                  if (callback) callback();
              });
}

void MovableSideUiAxisY::MoveToStart(std::function<void()> callback) {
    Engine::RectTransform& panel = SideUI();
    StartMove(Engine::Tweens::MoveAnchoredY(panel, _positionMoving.x, fields._moveTime),
              [panel = Engine::Handle<Engine::RectTransform>(&panel), callback = std::move(callback)] {
                  if (panel) panel->GetGameObject().SetActive(false);
                  if (callback) callback();
              });
}

} // namespace Idle::Game::UI
