#pragma once

#include "engine/Math.h"

namespace Engine {

class Button;
class GameObject;
class Graphic;

// Pointer hits on the interface: which widget lies on top at a screen point, whether the
// pointer is over one, and the clicks of buttons.
class EventSystem {
public:
    // The topmost graphic at a screen point that takes hits, or nullptr: canvases by sorting
    // order, within a canvas the one drawn last (later in the hierarchy) wins. A graphic is hit
    // only inside the clip of the masks above it.
    [[nodiscard]] static Graphic* RaycastTopmost(Vector2 screenPoint);
    // Whether the pointer is over an interface widget (a graphic that takes hits).
    [[nodiscard]] static bool IsPointerOverWidget();
    // The product of the alphas of the canvas groups on the object and above it.
    [[nodiscard]] static float GroupAlpha(const GameObject& object);

    // Presses, clicks, drags of scroll views and wheel turns for this frame's pointer input; the
    // application calls it after input. A press that becomes a drag clicks nothing.
    static void ProcessPointer();
    // Forgets a pending press (a new run or scene).
    static void Reset();
};

} // namespace Engine
