/*
 * Turns text requests into textures and measures text for the layout, with both going through one
 * cache of opened fonts. Get builds a key from the request and calls Render only when no picture
 * is held under it. Render passes this object to LayOutText as its measure, so line breaks come
 * from the same fonts that draw the text. Entries age by frames, so EndFrame has to be called for
 * unused ones to go.
 */
#include "engine/backend/sdl/TextCache.h"

#include "engine/Resources.h"
#include "engine/backend/sdl/PixelBlend.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <system_error>

namespace Engine {
namespace {

constexpr std::uint64_t KeepFrames = 600;

// Fonts larger than this are drawn at this size (SDL_ttf's glyph cache grows with the size).
constexpr int MaxPixelSize = 512;

// The separator after each number keeps 1, 23 apart from 12, 3. A 64-bit value needs at most 20
// characters and the terminator, so 24 bytes are enough.
void AppendNumber(std::string& key, long value) {
    char digits[24];
    const int length = std::snprintf(digits, sizeof digits, "%ld", value);
    key.append(digits, static_cast<std::size_t>(std::max(length, 0)));
    key += '\x1f';
}

} // namespace

TextCache::TextCache(SDL_Renderer* renderer, NoteSink notes)
    : _renderer(renderer), _notes(std::move(notes)), _texts(KeepFrames, FreePicture{}),
      _fonts(KeepFrames, FreeFont{}) {}

Picture TextCache::Get(const TextRequest& request) {
    if (request.text.empty() || request.box.pixelSize <= 0) return {};
    MakeKey(request);
    if (Picture* found = _texts.Find(_key)) return *found;
    // An empty picture from a failed Render is stored too, so the failure isn't repeated each
    // frame. Measuring inside Render writes _fontKey and _line but leaves _key alone.
    return _texts.Add(_key, Render(request));
}

void TextCache::MakeKey(const TextRequest& r) {
    _key.clear();
    _key.append(r.font);
    _key += '\x1f';
    for (const long number :
         {static_cast<long>(r.box.width), static_cast<long>(r.box.height), static_cast<long>(r.box.pixelSize),
          static_cast<long>(r.box.minPixelSize),
          static_cast<long>(r.box.wrap) * 2 + static_cast<long>(r.box.fit), static_cast<long>(r.lines),
          static_cast<long>(r.colour.r), static_cast<long>(r.colour.g), static_cast<long>(r.colour.b)})
        AppendNumber(_key, number);
    // Being last, the text may contain the separator itself without being mistaken for another
    // field.
    _key.append(r.text);
}

// Lays the text out and draws its lines (already broken, so SDL_ttf breaks only at '\n').
Picture TextCache::Render(const TextRequest& request) {
    const TextLayout layout = LayOutText(request.text, request.font, request.box, *this);
    TTF_Font* font = Font(request.font, std::min(layout.pixelSize, MaxPixelSize));
    if (!font) return {};
    const std::string lines = JoinLines(layout.lines);
    // The font is shared by requests with different alignments, so this is set before each
    // rendering. The values of LineAlignment have to match SDL_ttf's alignment constants.
    TTF_SetFontWrappedAlign(font, static_cast<int>(request.lines));
    const SDL_Color colour{request.colour.r, request.colour.g, request.colour.b, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, lines.c_str(), colour, 0);
    if (!surface) return {};
    Picture picture{SDL_CreateTextureFromSurface(_renderer, surface), surface->w, surface->h};
    if (picture.texture && _keepPixels) picture.blendReady = BlendReady(*surface); // SDL_ttf's is ARGB8888
    SDL_FreeSurface(surface);
    if (picture.texture) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    ++_rendered;
    return picture;
}

float TextCache::Width(std::string_view font, int pixelSize, std::string_view text) {
    // The size is capped as in Render, so text is measured at the size it is drawn at.
    TTF_Font* opened = Font(font, std::min(pixelSize, MaxPixelSize));
    if (!opened || text.empty()) return 0;
    // SDL_ttf needs a terminated string, which a view doesn't promise.
    _line.assign(text);
    int width = 0;
    if (TTF_SizeUTF8(opened, _line.c_str(), &width, nullptr) != 0) return 0;
    return static_cast<float>(width);
}

float TextCache::LineHeight(std::string_view font, int pixelSize) {
    TTF_Font* opened = Font(font, std::min(pixelSize, MaxPixelSize));
    return opened ? static_cast<float>(TTF_FontLineSkip(opened)) : 0;
}

void TextCache::EndFrame() {
    _texts.EndFrame();
    _fonts.EndFrame();
}

void TextCache::Clear() {
    _texts.Clear();
    _fonts.Clear();
}

// Whatever comes out is cached under the requested name, even the default font standing in for it
// or a null, so a font that won't open isn't tried again for each measurement.
TTF_Font* TextCache::Font(std::string_view fontName, int pixelSize) {
    _fontKey.assign(fontName);
    _fontKey += '\x1f';
    AppendNumber(_fontKey, pixelSize);
    if (TTF_Font** found = _fonts.Find(_fontKey)) return *found;
    const std::string name(fontName);
    const std::string key = _fontKey;
    TTF_Font* font = TTF_OpenFont(FontFile(name).c_str(), pixelSize);
    if (!font && !name.empty()) {
        // The error is read before the second attempt to open a font, which could replace it.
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
    // Only the last part of the name counts here: "extra/Some.ttf" becomes Some.ttf in the system
    // folder. Whether it exists shows when Font opens it.
    return std::filesystem::path(SystemFontFolder) / std::filesystem::path(name).filename();
}

void TextCache::NoteOnce(const std::string& name, const std::string& reason) {
    // The name is recorded even without a sink. Clear leaves _noted as it is, so fonts opened
    // again later don't repeat their notes.
    if (!_noted.insert(name).second || !_notes) return;
    _notes(name.empty() ? reason : "cannot open the font " + name + ": " + reason);
}

} // namespace Engine
