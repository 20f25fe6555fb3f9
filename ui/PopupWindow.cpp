/*
 * Adds sibling order to the centred window's opening and deactivation to its closing.
 */
#include "ui/PopupWindow.h"

#include "engine/GameObject.h"

namespace Idle::Game::UI {

void PopupWindow::Open(std::function<void()> callback) {
    GetTransform().SetAsLastSibling();
    CenteredWindow::Open(std::move(callback));
}

void PopupWindow::Close(std::function<void()> callback) {
    CenteredWindow::Close([self = Engine::Handle<PopupWindow>(this), callback = std::move(callback)] {
        if (callback) callback();
        // The handle is looked up only after callback has run, since callback may destroy the
        // window.
        if (PopupWindow* window = self.Get()) window->GetGameObject().SetActive(false);
    });
}

} // namespace Idle::Game::UI
