#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/Window.h"

namespace Idle::Game::UI {

// The window that a keeper has opened, forgotten as soon as that window raises OnCloseWindow.
class OpenWindowWatch {
public:
    OpenWindowWatch() = default;
    OpenWindowWatch(const OpenWindowWatch&) = delete;
    OpenWindowWatch& operator=(const OpenWindowWatch&) = delete;

    // The window, or nullptr once it has closed or gone.
    [[nodiscard]] Window* Get() const { return _window.Get(); }
    // Watches window from now on; a window watched before (whose close never came) is let go.
    void Watch(Window& window);
    // Lets the window go and drops the subscription.
    void Forget();

private:
    Engine::Handle<Window> _window;
    Engine::ScopedConnection _closeHandler;
};

} // namespace Idle::Game::UI
