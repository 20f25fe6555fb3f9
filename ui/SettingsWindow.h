#pragma once

#include "ui/CenteredWindow.h"

namespace Idle::Game::UI {

// The centred settings pop-up; made from a template for each opening and destroyed once closed.
class SettingsWindow final : public CenteredWindow {
public:
    // Closes as a centred window, then runs callback and destroys the window's object.
    void Close(std::function<void()> callback) override;
};

} // namespace Idle::Game::UI
