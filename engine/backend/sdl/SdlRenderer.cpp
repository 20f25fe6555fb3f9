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

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, NoteSink notes)
    : _renderer(renderer), _pictures(renderer, notes), _texts(renderer, notes), _glows(renderer) {}

SdlRenderer::~SdlRenderer() {
    if (_backdrop) SDL_DestroyTexture(_backdrop);
    _glows.Clear();
}

void SdlRenderer::ForgetTextures() {
    if (_backdrop) SDL_DestroyTexture(_backdrop);
    _backdrop = nullptr;
    _backdropFor = {};
    _pictures.Clear();
    _texts.Clear();
    _glows.Clear();
}

void SdlRenderer::Draw(const DrawList& list, const PixelRect& area, int outputWidth, int outputHeight) {
    SDL_RenderSetViewport(_renderer, nullptr);
    DrawBackground(list.camera, outputWidth, outputHeight);
    const SDL_Rect viewport{area.x, area.y, area.width, area.height};
    SDL_RenderSetViewport(_renderer, &viewport);
    DrawWorld(list, area);
    for (const WidgetDraw& widget : list.widgets) DrawWidget(widget, static_cast<float>(area.height));
    ClearClip();
    SDL_RenderSetViewport(_renderer, nullptr);
    _pictures.EndFrame();
    _texts.EndFrame();
    _glows.EndFrame();
}

void SdlRenderer::DrawBackground(const Camera* camera, int outputWidth, int outputHeight) {
    const Color colour = camera ? camera->fields.background : Color{0, 0, 0, 1};
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), 255);
    SDL_Texture* backdrop = camera && camera->fields.backgroundSprite.IsSet()
                                ? Backdrop(camera->fields.backgroundSprite.path, outputWidth, outputHeight)
                                : nullptr;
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
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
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

void SdlRenderer::DrawWorld(const DrawList& list, const PixelRect& area) {
    if (!list.camera) return;
    const WorldView view = WorldView::Of(*list.camera, area.width, area.height);
    for (const MeshDraw& mesh : list.meshes) {
        const bool translucent = _painter.Mesh(mesh, view);
        const auto& vertices = _painter.Vertices();
        if (vertices.empty()) continue;
        SDL_SetRenderDrawBlendMode(_renderer, translucent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr,
                           0);
    }
    for (const ParticleSystem* particles : list.particles) DrawParticles(*particles, view);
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

void SdlRenderer::DrawWidget(const WidgetDraw& widget, float screenHeight) {
    if (!SetClip(widget, screenHeight)) return;
    // Interface rectangles have their origin at the lower left; SDL's is at the upper left.
    const SDL_FRect box{widget.rect.x, screenHeight - widget.rect.y - widget.rect.height, widget.rect.width,
                        widget.rect.height};
    if (widget.image) DrawImage(widget, box);
    if (widget.text) DrawText(widget, box);
}

// Sets the renderer's clip for a graphic (relative to the game's viewport, as SDL takes it);
// false when nothing of the graphic can show.
bool SdlRenderer::SetClip(const WidgetDraw& widget, float screenHeight) {
    if (!widget.clipped) {
        ClearClip();
        return true;
    }
    const Rect& c = widget.clip;
    const int left = static_cast<int>(std::lround(c.x));
    const int right = static_cast<int>(std::lround(c.x + c.width));
    const int top = static_cast<int>(std::lround(screenHeight - c.y - c.height));
    const int bottom = static_cast<int>(std::lround(screenHeight - c.y));
    const SDL_Rect clip{left, top, right - left, bottom - top};
    if (clip.w <= 0 || clip.h <= 0) return false;
    if (_clipping && SDL_RectEquals(&clip, &_clip)) return true;
    SDL_RenderSetClipRect(_renderer, &clip);
    _clip = clip;
    _clipping = true;
    return true;
}

void SdlRenderer::ClearClip() {
    if (!_clipping) return;
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clipping = false;
}

void SdlRenderer::DrawImage(const WidgetDraw& widget, const SDL_FRect& box) {
    const float fill = std::clamp(widget.image->FillAmount(), 0.0f, 1.0f);
    if (fill <= 0 || box.w <= 0 || box.h <= 0) return;
    const Color& c = widget.color;
    const Sprite& sprite = widget.image->GetSprite();
    if (!sprite.IsSet()) {
        SDL_SetRenderDrawBlendMode(_renderer, c.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
        SDL_FRect shown = box;
        shown.w = box.w * fill; // filled from the left
        SDL_RenderFillRectF(_renderer, &shown);
        return;
    }
    // Whole pixels at both edges, and the picture made at that size: the copy is never stretched.
    const int left = static_cast<int>(std::lround(box.x));
    const int top = static_cast<int>(std::lround(box.y));
    const int width = static_cast<int>(std::lround(box.x + box.w)) - left;
    const int height = static_cast<int>(std::lround(box.y + box.h)) - top;
    const Picture picture = _pictures.Get(sprite.path, width, height, Rgb(c));
    if (!picture.texture) return;
    const Uint8 alpha = ToByte(c.a);
    SDL_SetTextureAlphaMod(picture.texture, alpha);
    SDL_SetTextureBlendMode(picture.texture,
                            picture.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const int shownWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * fill)));
    const SDL_Rect source{0, 0, shownWidth, height};
    const SDL_Rect at{left, top, shownWidth, height};
    SDL_RenderCopy(_renderer, picture.texture, &source, &at);
}

void SdlRenderer::DrawText(const WidgetDraw& widget, const SDL_FRect& box) {
    const TextLabel& label = *widget.text;
    const Placement place = PlacementOf(label.fields.alignment);
    TextRequest request;
    request.font = label.fields.font;
    request.box = label.BoxOf(box.w, box.h, widget.pixelsPerUnit);
    request.lines = place.lines;
    request.colour = Rgb(widget.color);
    request.text = label.Text();
    const Picture picture = _texts.Get(request);
    if (!picture.texture) return;
    SDL_SetTextureAlphaMod(picture.texture, ToByte(widget.color.a));
    const auto w = static_cast<float>(picture.width);
    const auto h = static_cast<float>(picture.height);
    // Whole pixels keep the glyphs sharp.
    const SDL_FRect at{std::round(box.x + (box.w - w) * place.x), std::round(box.y + (box.h - h) * place.y),
                       w, h};
    SDL_RenderCopyF(_renderer, picture.texture, nullptr, &at);
}

} // namespace Engine
