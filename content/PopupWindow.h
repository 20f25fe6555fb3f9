#pragma once

#include "ui/CenteredWindow.h"

namespace Idle::Content {

// A centred window of the scene that is hidden (deactivated) once its close has ended, so that
// its backdrop stops taking presses. The shop is one until its offers arrive.
class PopupWindow final : public Game::UI::CenteredWindow {
public:
    void Close(std::function<void()> callback) override;
};

} // namespace Idle::Content
