#include "engine/backend/sdl/TextureCache.h"

#include "engine/Resources.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Engine {
namespace {

// About two seconds at the game's frame rate.
constexpr std::uint64_t KeepFrames = 600;

} // namespace

bool IsSvg(const std::string& path) {
    if (path.size() < 4) return false;
    std::string extension = path.substr(path.size() - 4);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".svg";
}

TextureCache::TextureCache(SDL_Renderer* renderer, NoteSink notes)
    : _renderer(renderer), _notes(std::move(notes)), _textures(KeepFrames, FreeTexture{}) {}

Picture TextureCache::Get(const std::string& path, int width, int height) {
    const bool svg = IsSvg(path);
    const std::string key = svg ? path + "@" + std::to_string(width) + "x" + std::to_string(height) : path;
    if (Picture* found = _textures.Find(key)) return *found;
    if (svg && (width <= 0 || height <= 0)) return {};
    SDL_Surface* surface = Load(path, svg ? width : 0, svg ? height : 0);
    Picture picture;
    if (surface) {
        picture = {SDL_CreateTextureFromSurface(_renderer, surface), surface->w, surface->h};
        SDL_FreeSurface(surface);
        if (!picture.texture) NoteOnce(path, SDL_GetError());
    }
    // A picture that failed is kept as an empty entry, so it is not read again every frame.
    if (picture.texture) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    return _textures.Add(key, picture);
}

Picture TextureCache::NaturalSize(const std::string& path) {
    SDL_Surface* surface = Load(path, 0, 0);
    if (!surface) return {};
    const Picture size{nullptr, surface->w, surface->h};
    SDL_FreeSurface(surface);
    return size;
}

SDL_Surface* TextureCache::Load(const std::string& path, int width, int height) {
    std::string file;
    try {
        file = Resources::FilePath(path).string();
    } catch (const std::invalid_argument& e) {
        NoteOnce(path, e.what());
        return nullptr;
    }
    SDL_Surface* surface = nullptr;
    if (width > 0 && height > 0) {
        SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
        if (in) {
            surface = IMG_LoadSizedSVG_RW(in, width, height);
            SDL_RWclose(in);
        }
    } else {
        surface = IMG_Load(file.c_str());
    }
    if (!surface) NoteOnce(path, IMG_GetError());
    return surface;
}

void TextureCache::NoteOnce(const std::string& path, const std::string& reason) {
    if (!_noted.insert(path).second || !_notes) return;
    _notes("cannot show the picture " + path + ": " + reason);
}

} // namespace Engine
