/*
 * Translates SDL events into calls on Input, and into the quit and pause requests of
 * BackendEvents. Handle sorts each event; mouse and touch positions pass through the WindowLayout,
 * so SetLayout has to come before the first press can land. Press, Release and HandleKey share
 * per-frame records with BeginFrame, which must run once before a frame's events: it delivers the
 * releases held back in the frame before.
 */
#include "engine/backend/sdl/SdlInput.h"

#include "engine/Input.h"

#include <algorithm>
#include <cctype>

namespace Engine {

// Scales points to output pixels, moves the origin to the game's area and flips y. With a 400x800
// window, an 800x1600 output and an 800x1400 area at (0, 100), the point (100, 200) becomes (200,
// 400), then (200, 1100). Nothing is clamped, so points on the bars give values outside the area.
Vector2 WindowLayout::ToScreen(float windowX, float windowY) const {
    // A window size of zero, as before a layout is set, scales by 1 instead of dividing by zero.
    const float sx = windowWidth > 0 ? static_cast<float>(outputWidth) / static_cast<float>(windowWidth) : 1;
    const float sy =
        windowHeight > 0 ? static_cast<float>(outputHeight) / static_cast<float>(windowHeight) : 1;
    const float x = windowX * sx - static_cast<float>(area.x);
    const float y = windowY * sy - static_cast<float>(area.y);
    return {x, static_cast<float>(area.height) - y};
}

bool WindowLayout::OnScreen(float windowX, float windowY) const {
    const Vector2 p = ToScreen(windowX, windowY);
    // The flip of y turns its limits round: the area's top edge gives y equal to the height and
    // counts as inside, while y 0 is already the first row below.
    return p.x >= 0 && p.y > 0 && p.x < static_cast<float>(area.width) &&
           p.y <= static_cast<float>(area.height);
}

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // Taken as unsigned char because std::tolower is undefined for negative values, which bytes of
    // non-ASCII names can be.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

void SdlInput::BeginFrame() {
    _pressedThisFrame = false;
    _keysDownThisFrame.clear();
    if (_heldRelease) Input::ReleasePointer(*_heldRelease);
    _heldRelease.reset();
    for (const std::string& key : _heldKeyReleases) Input::ReleaseKey(key);
    _heldKeyReleases.clear();
}

void SdlInput::Handle(const SDL_Event& event, BackendEvents& events) {
    switch (event.type) {
    case SDL_QUIT:
        events.quit = true;
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event.window, events);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true, events);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false, events);
        break;
    case SDL_MOUSEMOTION:
        // SDL also reports touches as mouse events under SDL_TOUCH_MOUSEID; taking those too would
        // count each touch twice. A finger that holds the pointer shuts out the real mouse.
        if (event.motion.which != SDL_TOUCH_MOUSEID && !_finger)
            Input::MovePointer(
                _layout.ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& b = event.button;
        if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT || _finger) break;
        const auto x = static_cast<float>(b.x);
        const auto y = static_cast<float>(b.y);
        // Unlike a press, a release counts on the bars too, or a drag ending there would leave the
        // pointer down.
        if (event.type == SDL_MOUSEBUTTONUP) {
            Release(_layout.ToScreen(x, y));
        } else if (_layout.OnScreen(x, y)) {
            Press(_layout.ToScreen(x, y));
        }
        break;
    }
    case SDL_MOUSEWHEEL:
        HandleWheel(event.wheel);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& f = event.tfinger;
        // SDL gives finger positions as fractions of the window: 0.5 in a window 400 points wide
        // is 200.
        const float x = f.x * static_cast<float>(_layout.windowWidth);
        const float y = f.y * static_cast<float>(_layout.windowHeight);
        if (event.type == SDL_FINGERDOWN) {
            // Further fingers are ignored until the one that holds the pointer lifts.
            if (_finger || Input::GetPointer() || !_layout.OnScreen(x, y)) break;
            _finger = f.fingerId;
            Press(_layout.ToScreen(x, y));
        } else if (_finger == f.fingerId) {
            if (event.type == SDL_FINGERMOTION) {
                Input::MovePointer(_layout.ToScreen(x, y));
            } else {
                _finger.reset();
                Release(_layout.ToScreen(x, y));
            }
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    default:
        break;
    }
}

void SdlInput::Press(Vector2 position) {
    Input::PressPointer(position);
    _pressedThisFrame = true;
    // For down, up, down within one frame the held release is dropped; otherwise the next
    // BeginFrame would lift a pointer that is still pressed.
    _heldRelease.reset();
}

void SdlInput::Release(Vector2 position) {
    if (_pressedThisFrame) {
        _heldRelease = position;
        return;
    }
    Input::ReleasePointer(position);
}

void SdlInput::HandleWheel(const SDL_MouseWheelEvent& wheel) {
    if (wheel.which == SDL_TOUCH_MOUSEID) return;
    // Fractions of a notch come from touchpads; "flipped" is natural scrolling.
    const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    Input::TurnWheel(Vector2{wheel.preciseX, wheel.preciseY} * flip);
}

void SdlInput::HandleWindow(const SDL_WindowEvent& event, BackendEvents& events) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        SetPaused(true, events);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        SetPaused(false, events);
        break;
    // Losing the focus does not pause; it only changes what Focused reports.
    case SDL_WINDOWEVENT_FOCUS_LOST:
        _focused = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        _focused = true;
        break;
    case SDL_WINDOWEVENT_CLOSE:
        events.quit = true;
        break;
    default:
        break;
    }
}

void SdlInput::HandleKey(const SDL_KeyboardEvent& event) {
    const std::string name = KeyName(event.keysym.sym);
    if (name.empty()) return;
    if (event.repeat) {
        if (event.type == SDL_KEYDOWN) Input::RepeatKey(name);
        return;
    }
    if (event.type == SDL_KEYDOWN) {
        Input::PressKey(name);
        _keysDownThisFrame.push_back(name);
        // Pressed again in the same frame, the key stays down, so its waiting release is
        // withdrawn.
        std::erase(_heldKeyReleases, name);
    } else if (std::find(_keysDownThisFrame.begin(), _keysDownThisFrame.end(), name) !=
               _keysDownThisFrame.end()) {
        _heldKeyReleases.push_back(name);
    } else {
        Input::ReleaseKey(name);
    }
}

// Reports changes only: a window minimised and then hidden adds a single true. Several changes
// between two reads stay in their order.
void SdlInput::SetPaused(bool paused, BackendEvents& events) {
    if (paused == _paused) return;
    _paused = paused;
    events.pauseChanges.push_back(paused);
}

} // namespace Engine
