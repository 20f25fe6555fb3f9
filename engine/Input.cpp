/*
 * Turns backend events into held state, which lasts across frames, and down, up and repeat marks,
 * which BeginFrame clears. It must therefore run before a frame's events are fed in.
 */
#include "engine/Input.h"

namespace Engine {

void Input::BeginFrame() {
    _pointerDown = false;
    _pointerUp = false;
    _wheel = {};
    _keysDown.clear();
    _keysUp.clear();
    _keysRepeated.clear();
}

void Input::PressPointer(Vector2 position) {
    _pointerPosition = position;
    // A second press while held raises no new edge. A press and release within one frame leave
    // both edges set and the pointer not held.
    if (!_pointerHeld) _pointerDown = true;
    _pointerHeld = true;
}

void Input::ReleasePointer(Vector2 position) {
    _pointerPosition = position;
    if (_pointerHeld) _pointerUp = true;
    _pointerHeld = false;
}

void Input::PressKey(const std::string& key) {
    // Tested before the insert below, which would otherwise hide the edge.
    if (!_keysHeld.contains(key)) _keysDown.insert(key);
    _keysHeld.insert(key);
}

void Input::ReleaseKey(const std::string& key) {
    if (_keysHeld.erase(key) > 0) _keysUp.insert(key);
}

void Input::RepeatKey(const std::string& key) {
    if (_keysHeld.contains(key)) _keysRepeated.insert(key);
}

void Input::Reset() {
    BeginFrame();
    _pointerHeld = false;
    _pointerPosition = {};
    _keysHeld.clear();
}

} // namespace Engine
