#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/OpenWindowWatch.h"
#include "ui/Window.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Idle::Game::UI {

// Keeps the one window that the toggle bars have open, and covers the interface with the block
// panel while a window that it opens or closes is animating, so that no press lands meanwhile.
class WindowsStorage final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<Engine::GameObject> _blockPanel; // covers the interface while active
    };
    Fields fields;

    // Makes window the active one: the current one is closed completely first.
    void AddWindow(Window& window);
    // Closes window behind the block panel; callback (if set) runs when it has closed.
    void CloseWindow(Window& window, std::function<void()> callback);
    // The window opened last that has not closed since, or nullptr.
    [[nodiscard]] Window* ActiveWindow() const { return _activeWindow.Get(); }

    // Goes on watching animations that were pending when it was turned off.
    void OnEnable() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    // An opening or closing that the block panel waits for.
    struct PendingAnimation {
        Engine::Handle<Window> window;
        std::uint64_t id = 0;
    };

    void OpenWindow(Window& window);
    // Raises the block panel for window's next animation, which replaces any earlier one of the
    // same window: a replaced move never calls back, and must not keep the panel up.
    std::uint64_t Block(Window& window);
    void Unblock(std::uint64_t animation);
    void ShowBlockPanel();
    void WatchPending();
    // Lowers the block panel for windows destroyed while animating; runs only while one animates.
    Engine::Routine DropDestroyed();

    OpenWindowWatch _activeWindow;
    std::vector<PendingAnimation> _pending;
    std::uint64_t _nextAnimation = 1;
    Engine::RoutineHandle _dropDestroyed;
};

} // namespace Idle::Game::UI
