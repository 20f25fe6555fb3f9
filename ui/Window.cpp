/*
 * Gives a window its localised title and wires its close button, either of which may be unset.
 */
#include "ui/Window.h"

#include "services/Localization.h"

namespace Idle::Game::UI {

void Window::Awake() {
    ChangeLocalization();
    // Calls the virtual Close, so a kind that overrides it gets its own closing on a click too.
    if (Engine::Button* close = _windowFields->_closeWindowButton.Get())
        _closeClick = close->OnClick.Connect([this] { Close(nullptr); });
}

// The callback finishes before the listeners of OnCloseWindow run.
void Window::Close(std::function<void()> callback) {
    if (callback) callback();
    OnCloseWindow.Raise();
}

void Window::ChangeLocalization() {
    if (Engine::TextLabel* title = _windowFields->_tmpNameWindow.Get())
        title->SetText(GameSpace::LocalizedText(_windowFields->_keyLocalizationNameWindow));
}

void Window::OnCloned(const Engine::CloneMap& map) {
    map.Remap(_windowFields->_tmpNameWindow);
    map.Remap(_windowFields->_closeWindowButton);
}

} // namespace Idle::Game::UI
