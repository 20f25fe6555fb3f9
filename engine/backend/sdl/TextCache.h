#pragma once

#include "engine/Backend.h"
#include "engine/backend/sdl/AgedCache.h"
#include "engine/backend/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

namespace Engine {

// How the lines of a text block line up with each other.
enum class LineAlignment { Left = 0, Centre = 1, Right = 2 };

// What a text texture is made from; equal requests share one texture.
struct TextRequest {
    std::string font; // font name ("" for the default, DejaVu Sans)
    int pixelSize = 0;
    int wrapWidth = 0; // pixels; 0 wraps at line breaks only
    LineAlignment lines = LineAlignment::Centre;
    SDL_Color colour{255, 255, 255, 255}; // red, green and blue are drawn in; alpha is not
    std::string text;
};

// Text rendered with SDL_ttf into textures, cached by font, size, wrap width, alignment, colour
// and text: a label that stays the same is rendered once, and textures unused for a while are
// freed. The colour is drawn into the texture (a tinted copy costs the software renderer several
// times a plain one); alpha is left to the draw, so a fade renders nothing new.
//
// Fonts are found by name in the content folder, then in the system's DejaVu folder; the
// default is DejaVuSans.ttf. A font that cannot be opened is noted once and falls back to the
// default.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, NoteSink notes);

    // The texture of a text (none for empty text or when no font can be opened).
    Picture Get(const TextRequest& request);
    // Ends a frame: frees textures and fonts that went unused for a while.
    void EndFrame();
    // Frees every texture and font (before the renderer goes).
    void Clear();
    // How many text textures are held.
    [[nodiscard]] std::size_t Count() const { return _texts.Count(); }
    // How many text textures were made so far.
    [[nodiscard]] std::uint64_t Rendered() const { return _rendered; }

    // Where the system's DejaVu fonts are (Debian's fonts-dejavu-core).
    static constexpr const char* SystemFontFolder = "/usr/share/fonts/truetype/dejavu";
    static constexpr const char* DefaultFont = "DejaVuSans.ttf";

private:
    struct FreeTexture {
        void operator()(Picture& picture) const {
            if (picture.texture) SDL_DestroyTexture(picture.texture);
        }
    };
    struct FreeFont {
        void operator()(TTF_Font*& font) const {
            if (font) TTF_CloseFont(font);
        }
    };
    TTF_Font* Font(const std::string& name, int pixelSize);
    [[nodiscard]] std::filesystem::path FontFile(const std::string& name) const;
    void NoteOnce(const std::string& name, const std::string& reason);

    SDL_Renderer* _renderer;
    NoteSink _notes;
    AgedCache<Picture, FreeTexture> _texts;
    AgedCache<TTF_Font*, FreeFont> _fonts;
    std::set<std::string> _noted;
    std::uint64_t _rendered = 0;
    std::string _key; // the last lookup's key, its storage reused
};

} // namespace Engine
