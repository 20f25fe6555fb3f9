#pragma once

#include "engine/Backend.h"
#include "engine/Math.h"
#include "engine/backend/sdl/Letterbox.h"

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Where the game's screen lies in the window: the window in points (what mouse and touch
// events report), its drawable output in pixels, and the game's area inside that output.
struct WindowLayout {
    int windowWidth = 0;
    int windowHeight = 0;
    int outputWidth = 0;
    int outputHeight = 0;
    PixelRect area;

    // A window point in the game's screen pixels (origin lower left).
    [[nodiscard]] Vector2 ToScreen(float windowX, float windowY) const;
    // Whether a window point lies on the game's screen (not in the bars beside it).
    [[nodiscard]] bool OnScreen(float windowX, float windowY) const;
};

// Turns SDL events into the frame's Input and the application's requests: the left mouse
// button and the first touch are the pointer (presses on the bars beside the game's screen are
// ignored), the mouse wheel turns in notches (touchpads give fractions), keys go by their lower-case SDL
// names ("escape", "space", "a", "left shift"), a window that is minimised or hidden pauses the game and
// restoring it resumes it, a window that loses the input focus is noted (it then needs fewer frames), and
// closing the window asks to quit. A release that arrives in the frame of its
// press is held over to the next frame, so that every press is seen down for a frame.
class SdlInput {
public:
    // Sets where the game's screen is.
    void SetLayout(const WindowLayout& layout) { _layout = layout; }
    [[nodiscard]] const WindowLayout& Layout() const { return _layout; }
    // Starts a frame's input (after Input::BeginFrame): releases held over from the last frame.
    void BeginFrame();
    // Takes one event.
    void Handle(const SDL_Event& event, BackendEvents& events);
    // Whether the window is minimised or hidden.
    [[nodiscard]] bool Paused() const { return _paused; }
    // Whether the window has the keyboard's focus (true until told otherwise).
    [[nodiscard]] bool Focused() const { return _focused; }

private:
    void Press(Vector2 position);
    void Release(Vector2 position);
    void HandleWheel(const SDL_MouseWheelEvent& wheel);
    void HandleWindow(const SDL_WindowEvent& event, BackendEvents& events);
    void HandleKey(const SDL_KeyboardEvent& event);
    void SetPaused(bool paused, BackendEvents& events);

    WindowLayout _layout;
    bool _paused = false;
    bool _focused = true;
    bool _pressedThisFrame = false;
    std::optional<Vector2> _heldRelease;
    std::optional<SDL_FingerID> _finger;
    std::vector<std::string> _keysDownThisFrame;
    std::vector<std::string> _heldKeyReleases;
};

// The engine's name of a key: SDL's key name in lower case ("escape", "a", "left shift").
[[nodiscard]] std::string KeyName(SDL_Keycode key);

} // namespace Engine
