#pragma once

#include "engine/Backend.h"
#include "engine/DrawList.h"
#include "engine/backend/sdl/GlowCache.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/MeshProjection.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/backend/sdl/TextureCache.h"

#include <SDL.h>

#include <string>

namespace Engine {

// Draws a frame's draw list with an SDL renderer: the camera's background over the whole
// output, then, inside the game's area, the meshes (flat-shaded, back faces culled, back to
// front), the particles (soft glows) and the interface in drawing order, each graphic cut at the
// edge of its clip.
class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, NoteSink notes);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws one frame; area is the game's screen inside an output of outputWidth x outputHeight.
    void Draw(const DrawList& list, const PixelRect& area, int outputWidth, int outputHeight);

    // Drops every texture, to be made again when next drawn (the renderer lost its textures).
    void ForgetTextures();

    [[nodiscard]] TextCache& Texts() { return _texts; }
    [[nodiscard]] TextureCache& Pictures() { return _pictures; }

private:
    void DrawBackground(const Camera* camera, int outputWidth, int outputHeight);
    [[nodiscard]] SDL_Texture* Backdrop(const std::string& sprite, int width, int height);
    void DrawWorld(const DrawList& list, const PixelRect& area);
    void DrawParticles(const ParticleSystem& particles, const WorldView& view);
    void DrawWidget(const WidgetDraw& widget, float screenHeight);
    [[nodiscard]] bool SetClip(const WidgetDraw& widget, float screenHeight);
    void ClearClip();
    void DrawImage(const WidgetDraw& widget, const SDL_FRect& box);
    void DrawText(const WidgetDraw& widget, const SDL_FRect& box);

    SDL_Renderer* _renderer;
    TextureCache _pictures;
    TextCache _texts;
    GlowCache _glows;
    WorldPainter _painter;
    SDL_Texture* _backdrop = nullptr; // the background picture drawn at the output's size
    struct BackdropKey {
        std::string sprite;
        int width = 0;
        int height = 0;
    };
    BackdropKey _backdropFor; // what _backdrop was drawn for
    bool _clipping = false;   // whether _clip is set on the renderer
    SDL_Rect _clip{};
};

} // namespace Engine
