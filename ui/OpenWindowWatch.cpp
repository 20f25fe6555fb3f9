/*
 * Pairs a window's handle with a subscription to its close event, so that both are set and dropped
 * together.
 */
#include "ui/OpenWindowWatch.h"

namespace Idle::Game::UI {

void OpenWindowWatch::Watch(Window& window) {
    Forget();
    _window = &window;
    _closeHandler = window.OnCloseWindow.Connect([this] { Forget(); });
}

void OpenWindowWatch::Forget() {
    _closeHandler.Disconnect();
    _window = {};
}

} // namespace Idle::Game::UI
