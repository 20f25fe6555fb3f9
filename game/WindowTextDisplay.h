#pragma once

#include "engine/Component.h"
#include "services/ILocalizationItem.h"

namespace Idle::Game {

// A window's texts that are drawn afresh each time the window opens and when the language
// changes: what they show moves only while the window is closed.
class WindowTextDisplay : public Engine::Component, public ILocalizationItem {
public:
    void OnEnable() override { Render(); }
    void ChangeLocalization() override { Render(); }

protected:
    virtual void Render() = 0;
};

} // namespace Idle::Game
