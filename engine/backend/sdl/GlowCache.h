#pragma once

#include "engine/backend/sdl/AgedCache.h"
#include "engine/backend/sdl/TextureCache.h"

#include <SDL.h>

namespace Engine {

// Round glows for particles, drawn once per diameter, colour and step of alpha: a soft halo
// fading to nothing at its rim around a small core brightened towards white. Copying a small
// texture costs the software renderer far less than filling blended triangles, and with the
// alpha drawn in (in 16 steps) no copy needs a modulated blit, which the software renderer
// prepares anew whenever the modulation changes.
class GlowCache {
public:
    explicit GlowCache(SDL_Renderer* renderer);

    // The glow of a diameter in pixels (at least 1) in a colour, its alpha rounded to a step
    // (none for an alpha that rounds to nothing).
    Picture Get(int diameter, SDL_Color colour);

    static constexpr int AlphaSteps = 16;
    // Ends a frame: frees glows that went unused for a while.
    void EndFrame() { _glows.EndFrame(); }
    // Frees every glow (before the renderer goes).
    void Clear() { _glows.Clear(); }

private:
    SDL_Renderer* _renderer;
    AgedCache<Picture, FreePicture> _glows;
};

} // namespace Engine
