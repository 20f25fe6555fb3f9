#include "engine/backend/sdl/SdlRenderer.h"

#include "engine/Camera.h"
#include "engine/Graphic.h"
#include "engine/Mesh.h"
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

SDL_Color Rgb(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), 255};
}

struct Placement {
    LineAlignment lines;
    float x; // 0 left, 0.5 centre, 1 right
    float y; // 0 top, 0.5 middle, 1 bottom
};

Placement PlacementOf(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::TopLeft:
        return {LineAlignment::Left, 0, 0};
    case TextAlignment::Top:
        return {LineAlignment::Centre, 0.5f, 0};
    case TextAlignment::TopRight:
        return {LineAlignment::Right, 1, 0};
    case TextAlignment::Left:
        return {LineAlignment::Left, 0, 0.5f};
    case TextAlignment::Center:
        return {LineAlignment::Centre, 0.5f, 0.5f};
    case TextAlignment::Right:
        return {LineAlignment::Right, 1, 0.5f};
    case TextAlignment::BottomLeft:
        return {LineAlignment::Left, 0, 1};
    case TextAlignment::Bottom:
        return {LineAlignment::Centre, 0.5f, 1};
    case TextAlignment::BottomRight:
        return {LineAlignment::Right, 1, 1};
    }
    return {LineAlignment::Centre, 0.5f, 0.5f};
}

// The smallest rectangle around points with their radii.
struct Bounds {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    void Add(float x, float y, float radius) {
        if (!any) {
            left = right = x;
            top = bottom = y;
            any = true;
        }
        left = std::min(left, x - radius);
        right = std::max(right, x + radius);
        top = std::min(top, y - radius);
        bottom = std::max(bottom, y + radius);
    }
    [[nodiscard]] SDL_FRect Rect() const {
        if (!any) return {};
        return {left - 1, top - 1, right - left + 2, bottom - top + 2}; // a pixel of smoothing around
    }
};

// An id of what the background was drawn from: its colour, its picture and the game's area.
std::uint64_t BackgroundId(const Color& colour, const SDL_Texture* backdrop, const PixelRect& area) {
    std::uint64_t id = 1469598103934665603ull;
    const auto mix = [&id](std::uint64_t value) { id = (id ^ value) * 1099511628211ull; };
    mix(reinterpret_cast<std::uintptr_t>(backdrop));
    for (const float channel : {colour.r, colour.g, colour.b}) mix(ToByte(channel));
    for (const int value : {area.x, area.y, area.width, area.height}) mix(static_cast<std::uint32_t>(value));
    return id;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, NoteSink notes, PictureStore pictures)
    : _renderer(renderer), _pictures(renderer, notes, std::move(pictures)), _texts(renderer, notes),
      _glows(renderer) {
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::string(info.name) == "software";
    // The software renderer draws into the window's pixels, where the graphics can be blended
    // straight from theirs.
    _pictures.KeepPixels(_software);
    _texts.KeepPixels(_software);
}

SdlRenderer::~SdlRenderer() {
    if (_backdrop) SDL_DestroyTexture(_backdrop);
    if (_layerTexture) SDL_DestroyTexture(_layerTexture);
    if (_layerPixels) SDL_FreeSurface(_layerPixels);
    _glows.Clear();
}

void SdlRenderer::ForgetTextures() {
    if (_backdrop) SDL_DestroyTexture(_backdrop);
    _backdrop = nullptr;
    _backdropFor = {};
    DropLayer();
    _pictures.Clear();
    _texts.Clear();
    _glows.Clear();
}

void SdlRenderer::DropLayer() {
    if (_layerTexture) SDL_DestroyTexture(_layerTexture);
    _layerTexture = nullptr;
    if (_layerPixels) SDL_FreeSurface(_layerPixels);
    _layerPixels = nullptr;
    _layerWidth = _layerHeight = 0;
    _layer.Forget();
}

void SdlRenderer::Draw(const DrawList& list, const PixelRect& area, int outputWidth, int outputHeight) {
    SDL_RenderSetViewport(_renderer, nullptr);
    const auto screenHeight = static_cast<float>(area.height);
    _ops.clear();
    for (const WidgetDraw& widget : list.widgets) Resolve(widget, screenHeight);
    const SDL_FRect world = ProjectWorld(list, area);
    _layer.Choose(_ops, world, _inLayer);
    SDL_Surface* window = DirectTarget(outputWidth, outputHeight);
    DrawBase(list.camera, area, outputWidth, outputHeight, window);
    const SDL_Rect viewport{area.x, area.y, area.width, area.height};
    SDL_RenderSetViewport(_renderer, &viewport);
    DrawWorld(list);
    _direct = window;
    _blended = 0;
    _viewport = viewport;
    for (std::size_t i = 0; i < _ops.size(); ++i)
        if (!_inLayer[i]) Apply(_ops[i]);
    _direct = nullptr;
    ClearClip();
    SDL_RenderSetViewport(_renderer, nullptr);
    _pictures.EndFrame();
    _texts.EndFrame();
    _glows.EndFrame();
}

// The background with the interface graphics that stay the same: composed once into a layer and
// then copied as one, so that a frame that changes little costs little more than that copy.
// Where the window's pixels can be written straight (`window`), the layer is kept in pixels of
// ours too and copied from them: SDL's copy bypasses the processor's caches, and the graphics
// blended next would read the frame back from memory.
void SdlRenderer::DrawBase(const Camera* camera, const PixelRect& area, int outputWidth, int outputHeight,
                           SDL_Surface* window) {
    const Color colour = camera ? camera->fields.background : Color{0, 0, 0, 1};
    // A backdrop made now is cleared in the camera's colour.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), 255);
    SDL_Texture* backdrop = camera && camera->fields.backgroundSprite.IsSet()
                                ? Backdrop(camera->fields.backgroundSprite.path, outputWidth, outputHeight)
                                : nullptr;
    const bool layered = window || std::find(_inLayer.begin(), _inLayer.end(), 1) != _inLayer.end();
    SDL_Texture* layer = layered ? LayerTexture(outputWidth, outputHeight) : nullptr;
    if (!layer) {
        std::fill(_inLayer.begin(), _inLayer.end(), 0); // drawn on their own this frame
        DrawBackground(colour, backdrop);
        return;
    }
    const std::uint64_t background = BackgroundId(colour, backdrop, area);
    if (!_layer.Holds(background, _ops, _inLayer)) {
        SDL_SetRenderTarget(_renderer, layer);
        DrawBackground(colour, backdrop);
        const SDL_Rect viewport{area.x, area.y, area.width, area.height};
        SDL_RenderSetViewport(_renderer, &viewport);
        for (std::size_t i = 0; i < _ops.size(); ++i)
            if (_inLayer[i]) Apply(_ops[i]);
        ClearClip();
        SDL_RenderSetViewport(_renderer, nullptr);
        if (window) {
            ReadLayer(window->format->format);
        } else if (_layerPixels) { // no longer what the layer holds
            SDL_FreeSurface(_layerPixels);
            _layerPixels = nullptr;
        }
        SDL_SetRenderTarget(_renderer, nullptr);
    }
    if (window && _layerPixels && _layerPixels->format->format == window->format->format) {
        SDL_RenderFlush(_renderer);
        CopyRows(*_layerPixels, *window);
    } else {
        SDL_RenderCopy(_renderer, layer, nullptr, nullptr);
    }
}

// Reads the composed layer (the render target now) into pixels of ours, in the window's format.
void SdlRenderer::ReadLayer(Uint32 format) {
    if (_layerPixels && _layerPixels->format->format != format) {
        SDL_FreeSurface(_layerPixels);
        _layerPixels = nullptr;
    }
    if (!_layerPixels)
        _layerPixels = SDL_CreateRGBSurfaceWithFormat(0, _layerWidth, _layerHeight, 32, format);
    if (_layerPixels && SDL_RenderReadPixels(_renderer, nullptr, format, _layerPixels->pixels, _layerPixels->pitch) != 0) {
        SDL_FreeSurface(_layerPixels);
        _layerPixels = nullptr;
    }
}

SDL_Texture* SdlRenderer::LayerTexture(int width, int height) {
    if (_layerTexture && width == _layerWidth && height == _layerHeight) return _layerTexture;
    DropLayer();
    _layerTexture =
        SDL_CreateTexture(_renderer, OutputFormat(), SDL_TEXTUREACCESS_TARGET, width, height);
    if (!_layerTexture) return nullptr;
    SDL_SetTextureBlendMode(_layerTexture, SDL_BLENDMODE_NONE);
    _layerWidth = width;
    _layerHeight = height;
    return _layerTexture;
}

void SdlRenderer::DrawBackground(const Color& colour, SDL_Texture* backdrop) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), 255);
    // The backdrop covers every pixel, so clearing first would only cost time.
    if (backdrop) {
        SDL_RenderCopy(_renderer, backdrop, nullptr, nullptr);
    } else {
        SDL_RenderClear(_renderer);
    }
}

// The background picture covering the output, drawn once per size into a texture of its own,
// so that a frame copies it without scaling or blending.
SDL_Texture* SdlRenderer::Backdrop(const std::string& sprite, int width, int height) {
    // Compared part by part: a key string would allocate every frame.
    if (sprite == _backdropFor.sprite && width == _backdropFor.width && height == _backdropFor.height)
        return _backdrop;
    if (_backdrop) SDL_DestroyTexture(_backdrop);
    _backdrop = nullptr;
    _backdropFor = {sprite, width, height};
    const Picture natural = _pictures.NaturalSize(sprite);
    const PixelRect cover = CoverAspect(width, height, natural.width, natural.height);
    if (cover.width <= 0) return nullptr;
    const Picture picture = _pictures.Get(sprite, cover.width, cover.height);
    if (!picture.texture) return nullptr;
    _backdrop =
        SDL_CreateTexture(_renderer, OutputFormat(), SDL_TEXTUREACCESS_TARGET, width, height);
    if (!_backdrop) return nullptr;
    SDL_SetTextureBlendMode(_backdrop, SDL_BLENDMODE_NONE);
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, _backdrop);
    SDL_RenderClear(_renderer); // in the camera's colour, set by the caller
    const SDL_Rect place{cover.x, cover.y, cover.width, cover.height};
    SDL_RenderCopy(_renderer, picture.texture, nullptr, &place);
    SDL_SetRenderTarget(_renderer, previous);
    return _backdrop;
}

// Projects the meshes for this frame's drawing and returns the bounds of what the world draws
// (meshes and particles) in the game's viewport (w 0: nothing).
SDL_FRect SdlRenderer::ProjectWorld(const DrawList& list, const PixelRect& area) {
    _meshCount = 0;
    if (!list.camera) return {};
    _view = WorldView::Of(*list.camera, area.width, area.height);
    Bounds bounds;
    for (const MeshDraw& mesh : list.meshes) {
        const bool translucent = _painter.Mesh(mesh, _view);
        const auto& vertices = _painter.Vertices();
        if (vertices.empty()) continue;
        if (_meshes.size() <= _meshCount) _meshes.emplace_back();
        ProjectedMesh& projected = _meshes[_meshCount++];
        projected.vertices.assign(vertices.begin(), vertices.end());
        projected.translucent = translucent;
        for (const SDL_Vertex& v : vertices) bounds.Add(v.position.x, v.position.y, 0);
    }
    for (const ParticleSystem* particles : list.particles)
        for (const Particle& p : particles->Particles()) {
            const SDL_FPoint centre = _view.ToPixels(p.position);
            bounds.Add(centre.x, centre.y, p.size * _view.pixelsPerUnit / 2 + 1);
        }
    return bounds.Rect();
}

void SdlRenderer::DrawWorld(const DrawList& list) {
    if (!list.camera) return;
    for (std::size_t i = 0; i < _meshCount; ++i) {
        const ProjectedMesh& mesh = _meshes[i];
        SDL_SetRenderDrawBlendMode(_renderer, mesh.translucent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(_renderer, nullptr, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                           nullptr, 0);
    }
    for (const ParticleSystem* particles : list.particles) DrawParticles(*particles, _view);
}

void SdlRenderer::DrawParticles(const ParticleSystem& particles, const WorldView& view) {
    for (const Particle& p : particles.Particles()) {
        // A particle's size is its diameter.
        const int diameter = static_cast<int>(std::lround(p.size * view.pixelsPerUnit));
        if (diameter <= 0 || p.color.a <= 0) continue;
        const Picture glow = _glows.Get(
            diameter, {ToByte(p.color.r), ToByte(p.color.g), ToByte(p.color.b), ToByte(p.color.a)});
        if (!glow.texture) continue;
        const SDL_FPoint centre = view.ToPixels(p.position);
        const auto d = static_cast<float>(diameter);
        // Whole pixels keep the copy unscaled.
        const SDL_FRect at{std::round(centre.x - d / 2), std::round(centre.y - d / 2), d, d};
        SDL_RenderCopyF(_renderer, glow.texture, nullptr, &at);
    }
}

// Turns a widget into what the renderer copies (nothing when none of it can show).
void SdlRenderer::Resolve(const WidgetDraw& widget, float screenHeight) {
    DrawOp op;
    if (widget.clipped) {
        const Rect& c = widget.clip;
        const int left = static_cast<int>(std::lround(c.x));
        const int right = static_cast<int>(std::lround(c.x + c.width));
        const int top = static_cast<int>(std::lround(screenHeight - c.y - c.height));
        const int bottom = static_cast<int>(std::lround(screenHeight - c.y));
        op.clip = {left, top, right - left, bottom - top};
        if (op.clip.w <= 0 || op.clip.h <= 0) return;
        op.clipped = true;
    }
    // Interface rectangles have their origin at the lower left; SDL's is at the upper left.
    const SDL_FRect box{widget.rect.x, screenHeight - widget.rect.y - widget.rect.height, widget.rect.width,
                        widget.rect.height};
    if (widget.image && ResolveImage(widget, box, op)) _ops.push_back(op);
    if (widget.text && ResolveText(widget, box, op)) _ops.push_back(op);
}

bool SdlRenderer::ResolveImage(const WidgetDraw& widget, const SDL_FRect& box, DrawOp& op) {
    const float fill = std::clamp(widget.image->FillAmount(), 0.0f, 1.0f);
    if (fill <= 0 || box.w <= 0 || box.h <= 0) return false;
    const Color& c = widget.color;
    const Sprite& sprite = widget.image->GetSprite();
    if (!sprite.IsSet()) {
        op.texture = nullptr;
        op.blendReady = nullptr;
        op.target = {box.x, box.y, box.w * fill, box.h}; // filled from the left
        op.colour = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
        op.blend = c.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        return true;
    }
    // Whole pixels at both edges, and the picture made at that size: the copy is never stretched.
    const int left = static_cast<int>(std::lround(box.x));
    const int top = static_cast<int>(std::lround(box.y));
    const int width = static_cast<int>(std::lround(box.x + box.w)) - left;
    const int height = static_cast<int>(std::lround(box.y + box.h)) - top;
    const Picture picture = _pictures.Get(sprite.path, width, height, Rgb(c));
    if (!picture.texture) return false;
    const int shownWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * fill)));
    op.texture = picture.texture;
    op.blendReady = picture.blendReady;
    op.source = {0, 0, shownWidth, height};
    op.target = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(shownWidth),
                 static_cast<float>(height)};
    op.colour = {255, 255, 255, ToByte(c.a)};
    op.blend = picture.opaque && op.colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    return true;
}

bool SdlRenderer::ResolveText(const WidgetDraw& widget, const SDL_FRect& box, DrawOp& op) {
    const TextLabel& label = *widget.text;
    const Placement place = PlacementOf(label.fields.alignment);
    TextRequest request;
    request.font = label.fields.font;
    request.box = label.BoxOf(box.w, box.h, widget.pixelsPerUnit);
    request.lines = place.lines;
    request.colour = Rgb(widget.color);
    request.text = label.Text();
    const Picture picture = _texts.Get(request);
    if (!picture.texture) return false;
    const auto w = static_cast<float>(picture.width);
    const auto h = static_cast<float>(picture.height);
    op.texture = picture.texture;
    op.blendReady = picture.blendReady;
    op.source = {0, 0, picture.width, picture.height};
    // Whole pixels keep the glyphs sharp.
    op.target = {std::round(box.x + (box.w - w) * place.x), std::round(box.y + (box.h - h) * place.y), w, h};
    op.colour = {255, 255, 255, ToByte(widget.color.a)};
    op.blend = SDL_BLENDMODE_BLEND;
    return true;
}

void SdlRenderer::Apply(const DrawOp& op) {
    if (_direct && ApplyDirectly(op)) return;
    SetClip(op);
    if (!op.texture) {
        SDL_SetRenderDrawBlendMode(_renderer, op.blend);
        SDL_SetRenderDrawColor(_renderer, op.colour.r, op.colour.g, op.colour.b, op.colour.a);
        SDL_RenderFillRectF(_renderer, &op.target);
        return;
    }
    SDL_SetTextureAlphaMod(op.texture, op.colour.a);
    SDL_SetTextureBlendMode(op.texture, op.blend);
    SDL_RenderCopyF(_renderer, op.texture, &op.source, &op.target);
}

// The pixel format of what the renderer draws into: the layer and the backdrop in it copy as a
// plain copy of rows (the software renderer converts pixel by pixel between formats; the colours
// are the same either way).
Uint32 SdlRenderer::OutputFormat() const {
    SDL_Window* window = _software ? SDL_RenderGetWindow(_renderer) : nullptr;
    const SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    return surface && BlendTarget(*surface) ? surface->format->format : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
}

// The window's pixels, when the software renderer draws straight into them at this size and
// blending them here gives what it gives; else nullptr.
SDL_Surface* SdlRenderer::DirectTarget(int outputWidth, int outputHeight) {
    if (!_software || !_directAllowed || SDL_GetRenderTarget(_renderer)) return nullptr;
    SDL_Window* window = SDL_RenderGetWindow(_renderer);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    if (!surface || surface->w != outputWidth || surface->h != outputHeight || scaleX != 1 || scaleY != 1 ||
        !BlendTarget(*surface))
        return nullptr;
    if (surface->format->format != _checkedFormat) {
        _checkedFormat = surface->format->format;
        _blendsLikeSdl = BlendsLikeSdl(_checkedFormat);
    }
    return _blendsLikeSdl ? surface : nullptr;
}

// Blends a graphic into the window's pixels as the software renderer would (whole pixels, cut to
// the viewport and its clip); false leaves it to the renderer (a picture faded by its alpha, a
// copy without blending, where SDL is as quick).
bool SdlRenderer::ApplyDirectly(const DrawOp& op) {
    if (op.blend != SDL_BLENDMODE_BLEND) return false;
    const bool fill = !op.texture;
    const bool picture = op.blendReady && op.colour.a == 255 && static_cast<int>(op.target.w) == op.source.w &&
                         static_cast<int>(op.target.h) == op.source.h;
    if (!fill && !picture) return false;
    SDL_RenderFlush(_renderer); // what the renderer was given before goes below
    SDL_Rect clip = _viewport;
    if (op.clipped) {
        const SDL_Rect moved{op.clip.x + _viewport.x, op.clip.y + _viewport.y, op.clip.w, op.clip.h};
        if (!SDL_IntersectRect(&_viewport, &moved, &clip)) return true;
    }
    const int x = static_cast<int>(op.target.x) + _viewport.x;
    const int y = static_cast<int>(op.target.y) + _viewport.y;
    if (fill) {
        const SDL_Rect rect{x, y, std::max(static_cast<int>(op.target.w), 1),
                            std::max(static_cast<int>(op.target.h), 1)};
        BlendFill(*_direct, rect, op.colour, clip);
    } else {
        BlendPicture(*op.blendReady, op.source, *_direct, {x, y}, clip);
    }
    ++_blended;
    return true;
}

void SdlRenderer::SetClip(const DrawOp& op) {
    if (!op.clipped) {
        ClearClip();
        return;
    }
    if (_clipping && SDL_RectEquals(&op.clip, &_clip)) return;
    SDL_RenderSetClipRect(_renderer, &op.clip);
    _clip = op.clip;
    _clipping = true;
}

void SdlRenderer::ClearClip() {
    if (!_clipping) return;
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clipping = false;
}

} // namespace Engine
