#pragma once

#include "engine/Backend.h"
#include "engine/TextLayout.h"
#include "engine/backend/sdl/AgedCache.h"
#include "engine/backend/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace Engine {

// How the lines of a text block line up with each other.
enum class LineAlignment { Left = 0, Centre = 1, Right = 2 };

// What a text texture is made from; equal requests share one texture. The views must stay valid
// for the call only.
struct TextRequest {
    std::string_view font; // font name ("" for the default, DejaVu Sans)
    TextBox box;           // the size, the wrapping and the fitting
    LineAlignment lines = LineAlignment::Centre;
    SDL_Color colour{255, 255, 255, 255}; // red, green and blue are drawn in; alpha is not
    std::string_view text;
};

// Text laid out (LayOutText, measured with SDL_ttf) and rendered into textures, cached by font,
// box, alignment, colour and text: a label that stays the same is laid out and rendered once,
// and finding it again allocates nothing; textures unused for a while are freed. The colour is
// drawn into the texture (a tinted copy costs the software renderer several times a plain one);
// alpha is left to the draw, so a fade renders nothing new.
//
// Fonts are found by name in the content folder, then in the system's DejaVu folder; the
// default is DejaVuSans.ttf. A font that cannot be opened is noted once and falls back to the
// default.
class TextCache final : public TextMeasure {
public:
    TextCache(SDL_Renderer* renderer, NoteSink notes);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of a text (none for empty text or when no font can be opened).
    Picture Get(const TextRequest& request);
    // Ends a frame: frees textures and fonts that went unused for a while.
    void EndFrame();
    // Frees every texture and font (before the renderer goes).
    void Clear();
    // Whether texts rendered from now on keep their pixels, ready for BlendPicture, next to their
    // texture.
    void KeepPixels(bool keep) { _keepPixels = keep; }
    // How many text textures are held.
    [[nodiscard]] std::size_t Count() const { return _texts.Count(); }
    // How many text textures were made so far.
    [[nodiscard]] std::uint64_t Rendered() const { return _rendered; }

    // Widths and line heights of the fonts as SDL_ttf draws them (0 when no font opens).
    [[nodiscard]] float Width(std::string_view font, int pixelSize, std::string_view text) override;
    [[nodiscard]] float LineHeight(std::string_view font, int pixelSize) override;

    // Where the system's DejaVu fonts are (Debian's fonts-dejavu-core).
    static constexpr const char* SystemFontFolder = "/usr/share/fonts/truetype/dejavu";
    static constexpr const char* DefaultFont = "DejaVuSans.ttf";

private:
    struct FreeFont {
        void operator()(TTF_Font*& font) const {
            if (font) TTF_CloseFont(font);
        }
    };
    void MakeKey(const TextRequest& request);
    Picture Render(const TextRequest& request);
    TTF_Font* Font(std::string_view name, int pixelSize);
    [[nodiscard]] std::filesystem::path FontFile(const std::string& name) const;
    void NoteOnce(const std::string& name, const std::string& reason);

    SDL_Renderer* _renderer;
    NoteSink _notes;
    AgedCache<Picture, FreePicture> _texts;
    AgedCache<TTF_Font*, FreeFont> _fonts;
    std::set<std::string> _noted;
    std::string _key;     // reused, so that looking up a text allocates nothing once it has grown
    std::string _line;    // reused for measuring
    std::string _fontKey; // reused for finding fonts while measuring
    std::uint64_t _rendered = 0;
    bool _keepPixels = false;
};

} // namespace Engine
