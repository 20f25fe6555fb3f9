#include "engine/backend/sdl/TextCache.h"

#include "engine/Resources.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace Engine {
namespace {

constexpr std::uint64_t KeepFrames = 600;

// Fonts larger than this are drawn at this size (SDL_ttf's glyph cache grows with the size).
constexpr int MaxPixelSize = 512;

// Writes the key into a buffer that keeps its storage, so a lookup allocates nothing.
void KeyOf(const TextRequest& r, std::string& key) {
    key.assign(r.font).append(1, '\x1f').append(std::to_string(r.pixelSize)).append(1, '\x1f');
    key.append(std::to_string(r.wrapWidth))
        .append(1, '\x1f')
        .append(std::to_string(static_cast<int>(r.lines)));
    key.append(1, '\x1f')
        .append(std::to_string(r.colour.r))
        .append(1, ',')
        .append(std::to_string(r.colour.g));
    key.append(1, ',').append(std::to_string(r.colour.b)).append(1, '\x1f').append(r.text);
}

} // namespace

TextCache::TextCache(SDL_Renderer* renderer, NoteSink notes)
    : _renderer(renderer), _notes(std::move(notes)), _texts(KeepFrames, FreeTexture{}),
      _fonts(KeepFrames, FreeFont{}) {}

Picture TextCache::Get(const TextRequest& request) {
    if (request.text.empty() || request.pixelSize <= 0) return {};
    std::string& key = _key;
    KeyOf(request, key);
    if (Picture* found = _texts.Find(key)) return *found;
    Picture picture;
    if (TTF_Font* font = Font(request.font, std::min(request.pixelSize, MaxPixelSize))) {
        TTF_SetFontWrappedAlign(font, static_cast<int>(request.lines));
        const SDL_Color colour{request.colour.r, request.colour.g, request.colour.b, 255};
        const Uint32 wrap = static_cast<Uint32>(std::max(request.wrapWidth, 0));
        if (SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, request.text.c_str(), colour, wrap)) {
            picture = {SDL_CreateTextureFromSurface(_renderer, surface), surface->w, surface->h};
            SDL_FreeSurface(surface);
            if (picture.texture) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
            ++_rendered;
        }
    }
    return _texts.Add(key, picture);
}

void TextCache::EndFrame() {
    _texts.EndFrame();
    _fonts.EndFrame();
}

void TextCache::Clear() {
    _texts.Clear();
    _fonts.Clear();
}

TTF_Font* TextCache::Font(const std::string& name, int pixelSize) {
    const std::string key = name + '\x1f' + std::to_string(pixelSize);
    if (TTF_Font** found = _fonts.Find(key)) return *found;
    TTF_Font* font = TTF_OpenFont(FontFile(name).c_str(), pixelSize);
    if (!font && !name.empty()) {
        NoteOnce(name, std::string(TTF_GetError()) + "; using " + DefaultFont);
        font = TTF_OpenFont(FontFile("").c_str(), pixelSize);
    }
    if (!font)
        NoteOnce("", std::string("cannot open the default font ") + DefaultFont + ": " + TTF_GetError());
    return _fonts.Add(key, font);
}

std::filesystem::path TextCache::FontFile(const std::string& name) const {
    if (name.empty()) return std::filesystem::path(SystemFontFolder) / DefaultFont;
    std::error_code ec;
    try {
        const std::filesystem::path inContent = Resources::FilePath(name);
        if (std::filesystem::is_regular_file(inContent, ec)) return inContent;
    } catch (const std::invalid_argument&) { // NOLINT: a name that leaves the content folder is looked up as
                                             // a system font
    }
    return std::filesystem::path(SystemFontFolder) / std::filesystem::path(name).filename();
}

void TextCache::NoteOnce(const std::string& name, const std::string& reason) {
    if (!_noted.insert(name).second || !_notes) return;
    _notes(name.empty() ? reason : "cannot open the font " + name + ": " + reason);
}

} // namespace Engine
