/*
 * Places a rectangle of a given aspect on an output, either wholly inside it or covering it. The
 * inside fit compares integer cross products and rounds down, so it cannot exceed the output; the
 * covering one scales in floating point and rounds to the nearest pixel. Sizes of zero or less
 * give an empty rectangle in both.
 */
#include "engine/backend/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

// Scales a picture by a factor and centres it on the output.
PixelRect Centred(int outputWidth, int outputHeight, int width, int height, double scale) {
    const int w = static_cast<int>(std::lround(width * scale));
    const int h = static_cast<int>(std::lround(height * scale));
    // A picture larger than the output gets a negative offset, which crops both sides alike.
    return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

} // namespace

PixelRect FitAspect(int outputWidth, int outputHeight, int aspectWidth, int aspectHeight) {
    if (outputWidth <= 0 || outputHeight <= 0 || aspectWidth <= 0 || aspectHeight <= 0) return {};
    // Compare in integers so that an exact fit stays exact.
    const std::int64_t wide = std::int64_t{outputWidth} * aspectHeight;
    const std::int64_t tall = std::int64_t{outputHeight} * aspectWidth;
    if (wide == tall) return {0, 0, outputWidth, outputHeight};
    if (wide > tall) {
        // The output is too wide, so its height is kept: 1920 x 1080 at 4:3 compares 5760 with
        // 4320, and w = 4320 / 3 = 1440 at x = 240.
        const int w = static_cast<int>(tall / aspectHeight);
        return {(outputWidth - w) / 2, 0, w, outputHeight};
    }
    const int h = static_cast<int>(wide / aspectWidth);
    return {0, (outputHeight - h) / 2, outputWidth, h};
}

PixelRect CoverAspect(int outputWidth, int outputHeight, int pictureWidth, int pictureHeight) {
    if (outputWidth <= 0 || outputHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) return {};
    const double scale = std::max(static_cast<double>(outputWidth) / pictureWidth,
                                  static_cast<double>(outputHeight) / pictureHeight);
    PixelRect rect = Centred(outputWidth, outputHeight, pictureWidth, pictureHeight, scale);
    // Rounding must never leave a strip uncovered.
    rect.width = std::max(rect.width, outputWidth);
    rect.height = std::max(rect.height, outputHeight);
    return rect;
}

} // namespace Engine
