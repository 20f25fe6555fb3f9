#pragma once

#include "engine/Canvas.h"
#include "engine/Transform.h"
#include "ui/Window.h"

namespace Idle::Game::UI {

// The scene data of a centred window.
struct CenteredWindowFields : WindowFields {
    Engine::Handle<Engine::Transform> _mainPanel;     // scaled in and out
    Engine::Handle<Engine::CanvasGroup> _canvasGroup; // fades the whole window
};

// A pop-up in the middle of the screen that grows in with a small overshoot and shrinks away.
class CenteredWindow : public Window {
public:
    using Fields = CenteredWindowFields;
    Fields fields;

    CenteredWindow() : Window(fields) {}

    // Fades in over 0.35 s while the panel grows from nothing to 1.05 (0.25 s) and settles at 1
    // (0.1 s); callback runs then. Replaces an opening or closing still under way.
    void Open(std::function<void()> callback) override;
    // Fades out over 0.35 s while the panel swells to 1.05 (0.1 s) and shrinks to nothing (0.25 s);
    // then raises OnCloseWindow and runs callback. The window stays active.
    void Close(std::function<void()> callback) override;

    // The open and close animation times, in seconds.
    static constexpr float FadeTime = 0.35f;
    static constexpr float GrowTime = 0.25f;
    static constexpr float SettleTime = 0.1f;
    static constexpr float Overshoot = 1.05f;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    // A new animation replaces the one under way, so that a close overtaken by an open cannot
    // finish later and close (or destroy) the window that was opened again.
    void StopAnimation(Engine::Transform& panel, Engine::CanvasGroup& group) const;
};

} // namespace Idle::Game::UI
