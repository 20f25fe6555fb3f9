#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "ui/OpenWindowWatch.h"
#include "ui/Window.h"
#include "ui/WindowsStorage.h"

#include <vector>

namespace Idle::Game::UI {

// A bar of toggle buttons, one per window: a press opens its window through the storage (closing
// the one open first), and a second press closes it again.
class RetractableDisplayingWindow final : public Engine::Component {
public:
    // One toggle button and the window it opens.
    struct DataWindow {
        Engine::Handle<Window> _window;
        Engine::Handle<Engine::Button> _openWindowButton;
    };

    struct Fields {
        Engine::Handle<WindowsStorage> _windowsStorage;
        std::vector<DataWindow> _listWindows;
    };
    Fields fields;

    // Follows each entry's button, in list order.
    void Awake() override;

    // The window this bar opened that has not closed since, or nullptr.
    [[nodiscard]] Window* ActiveWindow() const { return _activeWindow.Get(); }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Toggle(const Engine::Handle<Window>& window);
    void OpenWindow(Window& window);

    OpenWindowWatch _activeWindow;
    std::vector<Engine::ScopedConnection> _clicks;
};

} // namespace Idle::Game::UI
