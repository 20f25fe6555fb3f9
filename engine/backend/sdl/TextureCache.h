#pragma once

#include "engine/Backend.h"
#include "engine/backend/sdl/AgedCache.h"
#include "engine/backend/sdl/PictureStore.h"

#include <SDL.h>

#include <set>
#include <string_view>
#include <string>

namespace Engine {

// A texture with its size in pixels; no texture when the picture could not be read.
struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false; // every pixel fully opaque: no blending needed
    SDL_Surface* blendReady = nullptr; // its pixels made ready for BlendPicture, where the cache keeps them

    // Frees what the picture holds.
    void Free() const {
        if (texture) SDL_DestroyTexture(texture);
        if (blendReady) SDL_FreeSurface(blendReady);
    }
};

// How the caches free the pictures they drop.
struct FreePicture {
    void operator()(Picture& picture) const { picture.Free(); }
};

// Sprites from content files (PNG, SVG and what else SDL_image reads) as textures, by
// resource path, size and tint. Every picture is made at exactly the size it is shown at (SVG
// pictures rasterised there, so they stay sharp), so that a frame copies it without stretching;
// a resize makes new ones. The tint's red, green and blue are multiplied in when the texture is
// made (a tinted copy costs the software renderer several times a plain one). Textures unused for
// a while are freed. A picture that cannot be read is noted once and then skipped.
class TextureCache {
public:
    // SVG pictures drawn are kept in `store` for later runs.
    TextureCache(SDL_Renderer* renderer, NoteSink notes, PictureStore store = PictureStore());

    // The picture of a resource path at this size in pixels (none when not positive), tinted by a
    // colour's red, green and blue.
    Picture Get(const std::string& path, int width, int height, SDL_Color tint = {255, 255, 255, 255});
    // The size a picture has by itself (an SVG's own size), or 0 x 0 when it cannot be read.
    Picture NaturalSize(const std::string& path);
    // The pixels of a picture at a size (ARGB8888, for the caller to free; nullptr when it cannot
    // be read), an SVG taken from the store when it holds it.
    SDL_Surface* Pixels(const std::string& path, int width, int height);
    // Ends a frame: frees pictures that went unused for a while.
    void EndFrame() { _textures.EndFrame(); }
    // Frees every picture (before the renderer goes).
    void Clear() { _textures.Clear(); }
    // Whether pictures made from now on keep their pixels, ready for BlendPicture, next to their
    // texture.
    void KeepPixels(bool keep) { _keepPixels = keep; }
    // How many textures are held.
    [[nodiscard]] std::size_t Count() const { return _textures.Count(); }
    // How many SVG pictures were drawn (not found in the store).
    [[nodiscard]] std::size_t Drawn() const { return _drawn; }

private:
    SDL_Surface* Load(const std::string& path, int width, int height);
    SDL_Surface* KeptOrDrawn(const std::string& path, int width, int height, SDL_Color tint);
    void NoteOnce(const std::string& path, const std::string& reason);

    SDL_Renderer* _renderer;
    NoteSink _notes;
    PictureStore _store;
    std::size_t _drawn = 0;
    bool _keepPixels = false;
    AgedCache<Picture, FreePicture> _textures;
    std::set<std::string> _noted;
    std::string _key; // the last lookup's key, its storage reused
};

// Whether a resource path names an SVG picture.
[[nodiscard]] bool IsSvg(const std::string& path);

// The width and height that an SVG document's root element states in whole pixels (as
// {nullptr, w, h}), or 0 x 0 when it states them otherwise or not at all.
[[nodiscard]] Picture StatedSvgSize(std::string_view document);

} // namespace Engine
