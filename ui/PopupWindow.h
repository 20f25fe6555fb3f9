#pragma once

#include "ui/CenteredWindow.h"

namespace Idle::Game::UI {

// A centred pop-up that lives in the scene: it opens above the other pop-ups and hides itself once
// closed (the relaunch, statistics and achievements windows).
class PopupWindow final : public CenteredWindow {
public:
    // Moves above its sibling pop-ups, then opens as a centred window.
    void Open(std::function<void()> callback) override;
    // Closes as a centred window; at the end runs callback, then hides the window.
    void Close(std::function<void()> callback) override;
};

} // namespace Idle::Game::UI
