/*
 * Opens windows one after another and keeps a block panel up while an opening or closing is
 * pending. AddWindow closes the active window and opens the next from the close callback. Block
 * files an id for each move, and Unblock removes it when the window calls back. A per-frame
 * routine clears entries whose window was destroyed before it could.
 */
#include "ui/WindowsStorage.h"

#include <algorithm>

namespace Idle::Game::UI {

void WindowsStorage::AddWindow(Window& window) {
    Window* active = _activeWindow.Get();
    if (!active) {
        OpenWindow(window);
        return;
    }
    // Both are held by handle because the close may take time: if either is gone by then, nothing
    // opens.
    CloseWindow(*active,
                [self = Engine::Handle<WindowsStorage>(this), next = Engine::Handle<Window>(&window)] {
                    if (self && next) self->OpenWindow(*next);
                });
}

void WindowsStorage::OpenWindow(Window& window) {
    // Filed before Open, so that a window calling back at once finds its entry; filed afterwards,
    // the entry would stay and hold the panel up.
    const std::uint64_t animation = Block(window);
    const Engine::Handle<WindowsStorage> self(this);
    window.Open([self, animation] {
        if (self) self->Unblock(animation);
    });
    _activeWindow.Watch(window);
}

void WindowsStorage::CloseWindow(Window& window, std::function<void()> callback) {
    const std::uint64_t animation = Block(window);
    window.Close([self = Engine::Handle<WindowsStorage>(this), animation, callback = std::move(callback)] {
        if (self) self->Unblock(animation);
        if (callback) callback();
    });
}

std::uint64_t WindowsStorage::Block(Window& window) {
    const Engine::Handle<Window> handle(&window);
    std::erase_if(_pending, [&handle](const PendingAnimation& p) { return p.window == handle; });
    // If opening 5 is replaced by closing 6, a late callback for 5 removes nothing and the panel
    // still waits for 6.
    const std::uint64_t animation = _nextAnimation++;
    _pending.push_back({handle, animation});
    ShowBlockPanel();
    WatchPending();
    return animation;
}

void WindowsStorage::Unblock(std::uint64_t animation) {
    std::erase_if(_pending, [animation](const PendingAnimation& p) { return p.id == animation; });
    ShowBlockPanel();
}

void WindowsStorage::ShowBlockPanel() {
    if (Engine::GameObject* panel = fields._blockPanel.Get()) panel->SetActive(!_pending.empty());
}

void WindowsStorage::OnEnable() {
    WatchPending();
}

void WindowsStorage::WatchPending() {
    // The running check keeps it to one routine, however many moves are filed.
    if (!_pending.empty() && !_dropDestroyed.IsRunning()) _dropDestroyed = StartRoutine(DropDestroyed());
}

Engine::Routine WindowsStorage::DropDestroyed() {
    while (!_pending.empty()) {
        co_await Engine::NextFrame{};
        if (std::erase_if(_pending, [](const PendingAnimation& p) { return !p.window; }) > 0) ShowBlockPanel();
    }
}

void WindowsStorage::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._blockPanel);
}

} // namespace Idle::Game::UI
