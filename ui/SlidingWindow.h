#pragma once

#include "ui/MovableSideUI.h"
#include "ui/Window.h"

namespace Idle::Game::UI {

// A window that slides in from an edge of the screen by the sliding panel on its own object (the
// turret, module and catalyst windows).
class SlidingWindow : public Window {
public:
    WindowFields fields;

    SlidingWindow() : Window(fields) {}

    // Finds the sliding panel on its own object.
    void Awake() override;
    // Slides the panel in; callback runs when it has arrived.
    void Open(std::function<void()> callback) override;
    // Raises OnCloseWindow at once, then slides the panel out; callback runs when it has left.
    void Close(std::function<void()> callback) override;

protected:
    // For kinds with authored fields of their own, derived from WindowFields.
    explicit SlidingWindow(WindowFields& kindFields) : Window(kindFields) {}

private:
    [[nodiscard]] MovableSideUI& Panel() const;

    Engine::Handle<MovableSideUI> _movableSideUIWindow;
};

} // namespace Idle::Game::UI
