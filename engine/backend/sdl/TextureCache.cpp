#include "engine/backend/sdl/TextureCache.h"

#include "engine/Resources.h"
#include "engine/backend/sdl/PixelBlend.h"
#include "filesafety/RegularFile.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Engine {
namespace {

// About two seconds at the game's frame rate.
constexpr std::uint64_t KeepFrames = 600;
// The largest picture file read.
constexpr std::size_t MaxPictureBytes = 16 * 1024 * 1024;

// Multiplies a picture's colours by a tint; the result is ARGB8888 (or nullptr).
SDL_Surface* Tinted(SDL_Surface* surface, SDL_Color tint) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb || (tint.r == 255 && tint.g == 255 && tint.b == 255)) return argb;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const Uint32 p = row[x];
            const Uint32 r = ((p >> 16) & 0xffu) * tint.r / 255;
            const Uint32 g = ((p >> 8) & 0xffu) * tint.g / 255;
            const Uint32 b = (p & 0xffu) * tint.b / 255;
            row[x] = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
        }
    }
    SDL_UnlockSurface(argb);
    return argb;
}

// A picture at exactly this size: stretched once here (smoothly), so that drawing it is a plain copy.
// An SVG is rasterised at its own aspect, so it may still need this. Takes the surface (ARGB8888).
SDL_Surface* Sized(SDL_Surface* surface, int width, int height) {
    if (surface->w == width && surface->h == height) return surface;
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (sized && SDL_SoftStretchLinear(surface, nullptr, sized, nullptr) != 0 &&
        SDL_SoftStretch(surface, nullptr, sized, nullptr) != 0) {
        SDL_FreeSurface(sized);
        sized = nullptr;
    }
    SDL_FreeSurface(surface);
    return sized;
}

// Whether every pixel of an ARGB8888 surface is fully opaque: such a picture is copied without blending.
bool Opaque(SDL_Surface* argb) {
    SDL_LockSurface(argb);
    bool opaque = true;
    for (int y = 0; y < argb->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w && opaque; ++x) opaque = (row[x] >> 24) == 0xffu;
    }
    SDL_UnlockSurface(argb);
    return opaque;
}

// A loaded picture (or nullptr) tinted and at its size, as ARGB8888.
SDL_Surface* Finished(SDL_Surface* surface, int width, int height, SDL_Color tint) {
    if (surface) surface = Tinted(surface, tint);
    if (surface) surface = Sized(surface, width, height);
    return surface;
}

// Writes the key into a buffer that keeps its storage, so a lookup allocates nothing.
void KeyOf(const std::string& path, int width, int height, SDL_Color tint, std::string& key) {
    key.assign(path);
    key.append("@").append(std::to_string(width)).append("x").append(std::to_string(height));
    key.append("#").append(std::to_string(tint.r)).append(",").append(std::to_string(tint.g));
    key.append(",").append(std::to_string(tint.b));
}

} // namespace

bool IsSvg(const std::string& path) {
    if (path.size() < 4) return false;
    std::string extension = path.substr(path.size() - 4);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".svg";
}

namespace {

// The whole number of pixels an attribute of a tag states ("540" or "540px"), or 0.
int StatedPixels(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t value = at + name.size();
        if (!starts || value + 1 >= tag.size() || tag[value] != '=' || (tag[value + 1] != '"' && tag[value + 1] != '\''))
            continue;
        const char quote = tag[value + 1];
        const std::size_t end = tag.find(quote, value + 2);
        if (end == std::string_view::npos) return 0;
        std::string_view text = tag.substr(value + 2, end - value - 2);
        if (text.size() > 2 && text.substr(text.size() - 2) == "px") text.remove_suffix(2);
        if (text.empty() || text.size() > 5) return 0;
        int pixels = 0;
        for (const char c : text) {
            if (c < '0' || c > '9') return 0;
            pixels = pixels * 10 + (c - '0');
        }
        return pixels;
    }
    return 0;
}

} // namespace

Picture StatedSvgSize(std::string_view document) {
    const std::size_t open = document.find("<svg");
    if (open == std::string_view::npos) return {};
    const std::size_t close = document.find('>', open);
    if (close == std::string_view::npos) return {};
    const std::string_view tag = document.substr(open, close - open);
    const int width = StatedPixels(tag, "width");
    const int height = StatedPixels(tag, "height");
    if (width <= 0 || height <= 0) return {};
    return {nullptr, width, height};
}

TextureCache::TextureCache(SDL_Renderer* renderer, NoteSink notes, PictureStore store)
    : _renderer(renderer), _notes(std::move(notes)), _store(std::move(store)), _textures(KeepFrames, FreePicture{}) {}

Picture TextureCache::Get(const std::string& path, int width, int height, SDL_Color tint) {
    std::string& key = _key;
    KeyOf(path, width, height, tint, key);
    if (Picture* found = _textures.Find(key)) return *found;
    if (width <= 0 || height <= 0) return {};
    SDL_Surface* surface =
        IsSvg(path) ? KeptOrDrawn(path, width, height, tint) : Finished(Load(path, 0, 0), width, height, tint);
    Picture picture;
    if (surface) {
        picture = {SDL_CreateTextureFromSurface(_renderer, surface), surface->w, surface->h, Opaque(surface)};
        if (!picture.texture) NoteOnce(path, SDL_GetError());
        // An opaque picture is copied without blending, so it never needs the blend-ready copy.
        if (picture.texture && _keepPixels && !picture.opaque) picture.blendReady = BlendReady(*surface);
        SDL_FreeSurface(surface);
    }
    // A picture that failed is kept as an empty entry, so it is not read again every frame.
    if (picture.texture) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND); // the drawer's to change
    return _textures.Add(key, picture);
}

// An SVG's size is read from its root element; drawing the whole picture to learn it cost a
// large backdrop tens of milliseconds at every start.
Picture TextureCache::NaturalSize(const std::string& path) {
    if (IsSvg(path)) {
        try {
            const auto source = FileSafety::ReadWholeFile(Resources::FilePath(path), MaxPictureBytes);
            const Picture stated = source ? StatedSvgSize({reinterpret_cast<const char*>(source->data()), source->size()})
                                          : Picture{};
            if (stated.width > 0) return stated;
        } catch (const std::exception&) { // NOLINT: drawn below, which notes why it cannot be
        }
    }
    SDL_Surface* surface = Load(path, 0, 0);
    if (!surface) return {};
    const Picture size{nullptr, surface->w, surface->h};
    SDL_FreeSurface(surface);
    return size;
}

SDL_Surface* TextureCache::Pixels(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    return IsSvg(path) ? KeptOrDrawn(path, width, height, {255, 255, 255, 255})
                       : Finished(Load(path, 0, 0), width, height, {255, 255, 255, 255});
}

// An SVG drawn at a size, from the picture store when it holds it, else drawn (and then kept).
SDL_Surface* TextureCache::KeptOrDrawn(const std::string& path, int width, int height, SDL_Color tint) {
    std::optional<std::vector<std::uint8_t>> source;
    try {
        source = FileSafety::ReadWholeFile(Resources::FilePath(path), MaxPictureBytes);
    } catch (const std::exception& e) {
        NoteOnce(path, e.what());
        return nullptr;
    }
    if (!source) {
        NoteOnce(path, "no such file");
        return nullptr;
    }
    const std::uint64_t key = PictureStore::KeyOf(*source, width, height, tint);
    if (SDL_Surface* kept = _store.Find(key, width, height)) return kept;
    SDL_RWops* in = SDL_RWFromConstMem(source->data(), static_cast<int>(source->size()));
    SDL_Surface* surface = in ? IMG_LoadSizedSVG_RW(in, width, height) : nullptr;
    if (in) SDL_RWclose(in);
    if (!surface) {
        NoteOnce(path, IMG_GetError());
        return nullptr;
    }
    ++_drawn;
    surface = Finished(surface, width, height, tint);
    _store.Keep(key, surface);
    return surface;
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
