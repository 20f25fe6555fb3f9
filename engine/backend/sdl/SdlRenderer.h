#pragma once

#include "engine/Backend.h"
#include "engine/DrawList.h"
#include "engine/backend/sdl/GlowCache.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/MeshProjection.h"
#include "engine/backend/sdl/PixelBlend.h"
#include "engine/backend/sdl/StaticLayer.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/backend/sdl/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Draws a frame's draw list with an SDL renderer: the camera's background over the whole
// output, then, inside the game's area, the meshes (flat-shaded, back faces culled, back to
// front), the particles (soft glows) and the interface in drawing order, each graphic cut at the
// edge of its clip. The background and the interface graphics that stay the same are composed
// into a layer that is copied as one (see StaticLayer).
class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, NoteSink notes, PictureStore pictures = PictureStore());
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws one frame; area is the game's screen inside an output of outputWidth x outputHeight.
    void Draw(const DrawList& list, const PixelRect& area, int outputWidth, int outputHeight);

    // Drops every texture, to be made again when next drawn (the renderer lost its textures).
    void ForgetTextures();

    [[nodiscard]] TextCache& Texts() { return _texts; }
    // How many interface graphics the last frame took from the composed layer.
    [[nodiscard]] std::size_t Layered() const {
        return static_cast<std::size_t>(std::count(_inLayer.begin(), _inLayer.end(), 1));
    }
    [[nodiscard]] TextureCache& Pictures() { return _pictures; }
    // Whether the graphics drawn on their own may be blended straight into the window's pixels
    // (where the software renderer draws into them; the frame is the same either way).
    void BlendDirectly(bool allow) { _directAllowed = allow; }
    // How many graphics the last frame blended straight into the window's pixels.
    [[nodiscard]] std::size_t BlendedDirectly() const { return _blended; }

private:
    void DropLayer();
    void DrawBase(const Camera* camera, const PixelRect& area, int outputWidth, int outputHeight,
                  SDL_Surface* window);
    void ReadLayer(Uint32 format);
    [[nodiscard]] SDL_Texture* LayerTexture(int width, int height);
    void DrawBackground(const Color& colour, SDL_Texture* backdrop);
    [[nodiscard]] SDL_Texture* Backdrop(const std::string& sprite, int width, int height);
    [[nodiscard]] SDL_FRect ProjectWorld(const DrawList& list, const PixelRect& area);
    void DrawWorld(const DrawList& list);
    void DrawParticles(const ParticleSystem& particles, const WorldView& view);
    void Resolve(const WidgetDraw& widget, float screenHeight);
    [[nodiscard]] bool ResolveImage(const WidgetDraw& widget, const SDL_FRect& box, DrawOp& op);
    [[nodiscard]] bool ResolveText(const WidgetDraw& widget, const SDL_FRect& box, DrawOp& op);
    void Apply(const DrawOp& op);
    [[nodiscard]] Uint32 OutputFormat() const;
    [[nodiscard]] SDL_Surface* DirectTarget(int outputWidth, int outputHeight);
    [[nodiscard]] bool ApplyDirectly(const DrawOp& op);
    void SetClip(const DrawOp& op);
    void ClearClip();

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
    struct ProjectedMesh {
        std::vector<SDL_Vertex> vertices;
        bool translucent = false;
    };
    std::vector<ProjectedMesh> _meshes; // this frame's, the first _meshCount of them
    std::size_t _meshCount = 0;
    WorldView _view;
    std::vector<DrawOp> _ops;            // this frame's interface graphics, in drawing order
    std::vector<std::uint8_t> _inLayer; // which of them are in the layer
    StaticLayer _layer;
    SDL_Texture* _layerTexture = nullptr;
    SDL_Surface* _layerPixels = nullptr; // the layer's pixels, where the window's are written straight
    int _layerWidth = 0;
    int _layerHeight = 0;
    bool _software = false;       // the renderer is SDL's software renderer
    bool _directAllowed = true;
    std::size_t _blended = 0;
    SDL_Surface* _direct = nullptr; // where this frame's graphics drawn on their own are blended, if anywhere
    SDL_Rect _viewport{};            // the game's area in _direct
    Uint32 _checkedFormat = SDL_PIXELFORMAT_UNKNOWN; // the target format whose blending was checked
    bool _blendsLikeSdl = false;                     // the check's answer
    bool _clipping = false;   // whether _clip is set on the renderer
    SDL_Rect _clip{};
};

} // namespace Engine
