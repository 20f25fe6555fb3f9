/*
 * Adds destruction to the centred window's close, through a handle because callback may already
 * have destroyed the window.
 */
#include "ui/SettingsWindow.h"

#include "engine/GameObject.h"

namespace Idle::Game::UI {

void SettingsWindow::Close(std::function<void()> callback) {
    CenteredWindow::Close([self = Engine::Handle<SettingsWindow>(this), callback = std::move(callback)] {
        if (callback) callback();
        if (SettingsWindow* window = self.Get()) Engine::Destroy(window->GetGameObject());
    });
}

} // namespace Idle::Game::UI
