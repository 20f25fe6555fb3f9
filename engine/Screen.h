#pragma once

#include "engine/Math.h"

namespace Engine {

// The screen (window or virtual screen) the game draws on, in pixels with the origin at the
// lower left. The application sets it from --size and the backend keeps it current.
class Screen {
public:
    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    // The part of the screen not covered by notches or system bars; the whole screen by default.
    [[nodiscard]] static Rect SafeArea();

    // Sets the size; the safe area follows unless one was set explicitly.
    static void SetSize(int width, int height);
    // Sets the safe area (a device with cut-outs).
    static void SetSafeArea(Rect area);
    // Makes the safe area the whole screen again.
    static void ResetSafeArea();
};

} // namespace Engine
