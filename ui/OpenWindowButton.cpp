/*
 * Swaps one window for another on a click: Awake subscribes to the button, and Click walks up the
 * parents to close the nearest enclosing window before it opens the target.
 */
#include "ui/OpenWindowButton.h"

#include "engine/Button.h"
#include "engine/GameObject.h"

#include <stdexcept>

namespace Idle::Game::UI {

void OpenWindowButton::Awake() {
    Engine::Button* button = GetGameObject().GetComponent<Engine::Button>();
    if (!button) throw std::runtime_error("Object reference does not point to an instance of an object");
    _click = button->OnClick.Connect([this] { Click(); });
}

void OpenWindowButton::Click() {
    Window* target = fields.window.Get();
    // Without a target nothing is closed either, so the current window stays.
    if (!target) return;
    // The window this button sits in gives way.
    for (Engine::Transform* at = &GetTransform(); at != nullptr; at = at->Parent()) {
        // A target that itself encloses the button is passed over, and the walk goes on above it.
        if (Window* own = at->GetGameObject().GetComponent<Window>(); own && own != target) {
            own->Close(nullptr);
            break;
        }
    }
    target->Open(nullptr);
}

} // namespace Idle::Game::UI
