/*
 * Runs a set of toggle buttons over windows kept by a storage, with _activeWindow as the record of
 * the open one. Awake ties each button to Toggle, which opens, closes or swaps according to that
 * record. The record clears itself when the window raises its close event, even if something other
 * than this bar closed it.
 */
#include "ui/RetractableDisplayingWindow.h"

#include "ui/Reference.h"

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

void RetractableDisplayingWindow::Awake() {
    for (const DataWindow& entry : fields._listWindows) {
        Engine::Button& button = Require(entry._openWindowButton);
        // The handle is captured by value, so a missing window is refused at the press and not
        // here.
        _clicks.push_back(button.OnClick.Connect([this, window = entry._window] { Toggle(window); }));
    }
}

void RetractableDisplayingWindow::Toggle(const Engine::Handle<Window>& window) {
    Window& pressed = Require(window);
    WindowsStorage& storage = Require(fields._windowsStorage);
    Window* active = _activeWindow.Get();
    if (!active) {
        OpenWindow(pressed);
    } else if (active == &pressed) {
        storage.CloseWindow(pressed, nullptr);
    } else {
        // The new window opens only when the old one's close calls back; by then the bar or the
        // new window may be gone, so both are held as handles.
        storage.CloseWindow(*active, [self = Engine::Handle<RetractableDisplayingWindow>(this), window] {
            if (self && window) self->OpenWindow(*window);
        });
    }
}

void RetractableDisplayingWindow::OpenWindow(Window& window) {
    WindowsStorage& storage = Require(fields._windowsStorage);
    // Before the storage subscribes its own, so that the bar forgets the window first.
    _activeWindow.Watch(window);
    storage.AddWindow(window);
}

void RetractableDisplayingWindow::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._windowsStorage);
    for (DataWindow& entry : fields._listWindows) {
        map.Remap(entry._window);
        map.Remap(entry._openWindowButton);
    }
}

} // namespace Idle::Game::UI
