/*
 * Joins a window to the sliding panel on the same object: Awake finds the panel that Open and
 * Close drive, so it must run before them.
 */
#include "ui/SlidingWindow.h"

#include "engine/GameObject.h"
#include "ui/Reference.h"

namespace Idle::Game::UI {

void SlidingWindow::Awake() {
    Window::Awake();
    _movableSideUIWindow = GetGameObject().GetComponent<MovableSideUI>();
}

MovableSideUI& SlidingWindow::Panel() const {
    return VeskoLibrary::UI::Require(_movableSideUIWindow);
}

void SlidingWindow::Open(std::function<void()> callback) {
    Panel().Move(std::move(callback));
}

void SlidingWindow::Close(std::function<void()> callback) {
    // Fetched first, so that a missing panel is refused before OnCloseWindow is raised.
    MovableSideUI& panel = Panel();
    Window::Close(nullptr);
    panel.MoveToStart(std::move(callback));
}

} // namespace Idle::Game::UI
