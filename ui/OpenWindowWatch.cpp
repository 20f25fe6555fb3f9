#include "ui/OpenWindowWatch.h"

namespace Idle::Game::UI {

void OpenWindowWatch::Watch(Window& window) {
    Forget();
    _window = &window;
    _closeHandler = window.OnCloseWindow.Add([this] { Forget(); });
}

void OpenWindowWatch::Forget() {
    if (Window* window = _window.Get()) window->OnCloseWindow.Remove(_closeHandler);
    _window = {};
    _closeHandler = 0;
}

} // namespace Idle::Game::UI
