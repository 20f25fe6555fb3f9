#pragma once

namespace Engine {

// A rectangle of whole pixels, origin at the upper left (SDL's convention).
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
};

// The largest rectangle of the aspect aspectWidth : aspectHeight centred in an output of this
// size: the game's screen inside a window of any shape; the rest shows the background.
PixelRect FitAspect(int outputWidth, int outputHeight, int aspectWidth, int aspectHeight);

// A picture's size and place when it covers an output entirely, keeping its aspect (centred,
// the overflow cropped).
PixelRect CoverAspect(int outputWidth, int outputHeight, int pictureWidth, int pictureHeight);

} // namespace Engine
