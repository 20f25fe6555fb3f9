/*
 * Draws round glows pixel by pixel on the CPU and keeps them as textures found by a text key. A
 * request is first rounded to a step of alpha, then looked up, and only a miss is drawn. The cache
 * keeps ownership, so a returned Picture must not be used once its entry has aged out or been
 * cleared.
 */
#include "engine/backend/sdl/GlowCache.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {
namespace {

constexpr std::uint64_t KeepFrames = 600;

Uint8 Mix(Uint8 from, float to, float t) {
    return static_cast<Uint8>(std::lround(from + (to - from) * t));
}

// One pixel of a glow at a distance d from its centre (1 at the rim), of an overall opacity.
Uint32 GlowPixel(float d, SDL_Color c, float opacity) {
    if (d >= 1) return 0;
    // Halfway out, at d = 0.5, the halo is 0.55 x 0.25 = 0.1375 and the core is 0, so full opacity
    // gives an alpha of 35.
    const float halo = 0.55f * (1 - d) * (1 - d);
    const float core = std::clamp((0.45f - d) / 0.15f, 0.0f, 1.0f); // solid inside 0.3, gone at 0.45
    const float alpha = std::max(halo, core);
    // The core is the colour brightened towards white.
    const float white = 0.5f * core;
    const Uint32 r = Mix(c.r, 255, white), g = Mix(c.g, 255, white), b = Mix(c.b, 255, white);
    const auto a = static_cast<Uint32>(std::lround(alpha * opacity * 255));
    return (a << 24) | (r << 16) | (g << 8) | b;
}

} // namespace

GlowCache::GlowCache(SDL_Renderer* renderer) : _renderer(renderer), _glows(KeepFrames, FreePicture{}) {}

Picture GlowCache::Get(int diameter, SDL_Color colour) {
    diameter = std::max(diameter, 1);
    // Rounds to the nearest step: alpha 128 gives (2048 + 127) / 255 = 8, an opacity of 0.5, while
    // alpha 7 gives 239 / 255 = 0 and no glow.
    const int step = (colour.a * AlphaSteps + 127) / 255;
    if (step <= 0) return {};
    const float opacity = static_cast<float>(step) / AlphaSteps;
    const std::string key = std::to_string(diameter) + "," + std::to_string(colour.r) + "," +
                            std::to_string(colour.g) + "," + std::to_string(colour.b) + "," +
                            std::to_string(step);
    if (Picture* found = _glows.Find(key)) return *found;
    Picture picture;
    if (SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, diameter, diameter, 32, SDL_PIXELFORMAT_ARGB8888)) {
        const float radius = static_cast<float>(diameter) / 2;
        for (int y = 0; y < diameter; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < diameter; ++x) {
                // Measured from the pixel's middle, which keeps the glow symmetric; at diameter 1
                // the single pixel has d = 0.
                const float dx = (static_cast<float>(x) + 0.5f - radius) / radius;
                const float dy = (static_cast<float>(y) + 0.5f - radius) / radius;
                row[x] = GlowPixel(std::sqrt(dx * dx + dy * dy), colour, opacity);
            }
        }
        picture = {SDL_CreateTextureFromSurface(_renderer, surface), diameter, diameter};
        SDL_FreeSurface(surface);
        if (picture.texture) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    }
    // A failed drawing is stored too, so it is not tried again while its entry lives.
    return _glows.Add(key, picture);
}

} // namespace Engine
