#pragma once

#include "engine/Math.h"

#include <set>
#include <string>

namespace Engine {

// This frame's pointer and keyboard input, fed by the backend once per frame. Positions are
// screen pixels with the origin at the lower left. Keys are named in lower case ("escape",
// "space", "a", "return").
class Input {
public:
    // Whether the primary pointer button (the first touch) went down in this frame.
    [[nodiscard]] static bool GetPointerDown() { return _pointerDown; }
    // Whether it went up in this frame.
    [[nodiscard]] static bool GetPointerUp() { return _pointerUp; }
    // Whether it is held.
    [[nodiscard]] static bool GetPointer() { return _pointerHeld; }
    // Where the pointer is (or was last).
    [[nodiscard]] static Vector2 PointerPosition() { return _pointerPosition; }
    // How far the mouse wheel turned in this frame, in notches: y above 0 away from the player
    // (scrolls up), x above 0 to the right.
    [[nodiscard]] static Vector2 WheelDelta() { return _wheel; }
    // Whether a key went down in this frame.
    [[nodiscard]] static bool GetKeyDown(const std::string& key) { return _keysDown.contains(key); }
    // Whether a key is held.
    [[nodiscard]] static bool GetKey(const std::string& key) { return _keysHeld.contains(key); }
    // Whether a key went up in this frame.
    [[nodiscard]] static bool GetKeyUp(const std::string& key) { return _keysUp.contains(key); }
    // Whether a held key repeated in this frame, at the system's key repeat rate.
    [[nodiscard]] static bool GetKeyRepeat(const std::string& key) { return _keysRepeated.contains(key); }

    // Backend side: starts a frame (clears the down and up edges of the last one).
    static void BeginFrame();
    // Backend side: the pointer moved, went down or went up at a point.
    static void MovePointer(Vector2 position) { _pointerPosition = position; }
    static void PressPointer(Vector2 position);
    static void ReleasePointer(Vector2 position);
    // Backend side: the wheel turned (added to this frame's turn).
    static void TurnWheel(Vector2 notches) { _wheel = _wheel + notches; }
    // Backend side: a key went down or up.
    static void PressKey(const std::string& key);
    static void ReleaseKey(const std::string& key);
    // Backend side: a held key repeated (ignored for a key that is not held).
    static void RepeatKey(const std::string& key);
    // Forgets all input (a new run).
    static void Reset();

private:
    static inline bool _pointerDown = false;
    static inline bool _pointerUp = false;
    static inline bool _pointerHeld = false;
    static inline Vector2 _pointerPosition;
    static inline Vector2 _wheel;
    static inline std::set<std::string> _keysDown;
    static inline std::set<std::string> _keysHeld;
    static inline std::set<std::string> _keysUp;
    static inline std::set<std::string> _keysRepeated;
};

} // namespace Engine
