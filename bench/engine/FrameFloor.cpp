// The floor of a frame's cost in a window: the least a game drawing with SDL's software renderer
// can do each frame, which is to copy one picture of the window's size and present it, paced to
// the same rate and in the same way as the game (sleeping until the next frame is due). The
// side-by-side scripts compare the game's CPU per frame with this program's.
// Usage: idle_frame_floor [WIDTH HEIGHT FRAMES [FPS]]   (default 540 960 3000 300; FPS 0: uncapped)
#include "engine/backend/sdl/FramePacer.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int Argument(int argc, char** argv, int index, int fallback) {
    return index < argc ? std::atoi(argv[index]) : fallback;
}

// A window-sized picture with something in every pixel, so that no copy can be skipped.
SDL_Texture* Backdrop(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                0xff000000u | static_cast<Uint32>((x * 255 / width) << 16) |
                static_cast<Uint32>((y * 255 / height) << 8) | 0x40u;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return texture;
}

} // namespace

int main(int argc, char** argv) {
    const int width = Argument(argc, argv, 1, 540);
    const int height = Argument(argc, argv, 2, 960);
    const int frames = Argument(argc, argv, 3, 3000);
    const int rate = Argument(argc, argv, 4, 300);
    if (width <= 0 || height <= 0 || frames < 0 || rate < 0) {
        std::fprintf(stderr, "usage: %s [WIDTH HEIGHT FRAMES [FPS]]\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "cannot start SDL video: %s\n", SDL_GetError());
        return 1;
    }
    // As the game does: the software renderer straight into the window, not onto a GPU driver.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("frame floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    SDL_Texture* backdrop = renderer ? Backdrop(renderer, width, height) : nullptr;
    if (!backdrop) {
        std::fprintf(stderr, "cannot draw in a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    Engine::FramePacer pacer;
    for (int frame = 0; frame < frames; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_QUIT) frame = frames;
        SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        (void)pacer.Wait(rate > 0 ? 1.0 / rate : 0);
    }
    SDL_DestroyTexture(backdrop);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
