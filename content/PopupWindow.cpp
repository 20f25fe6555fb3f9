/*
 * Wraps the caller's close callback so that the window deactivates its object afterwards.
 */
#include "content/PopupWindow.h"

#include "engine/GameObject.h"

namespace Idle::Content {

void PopupWindow::Close(std::function<void()> callback) {
    CenteredWindow::Close([self = Engine::Handle<PopupWindow>(this), callback = std::move(callback)] {
        if (callback) callback();
        // Looked up after the callback, which may have destroyed the window.
        if (PopupWindow* window = self.Get()) window->GetGameObject().SetActive(false);
    });
}

} // namespace Idle::Content
