#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Measures UTF-8 text in pixels for a font (a resource path, "" for the default) at a pixel size.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The width of one line of text.
    [[nodiscard]] virtual float Width(std::string_view font, int pixelSize, std::string_view text) = 0;
    // The distance from one line's top to the next one's.
    [[nodiscard]] virtual float LineHeight(std::string_view font, int pixelSize) = 0;
};

// A measure without fonts, the same on every machine (headless runs and tests): every code point
// is 0.6 of the pixel size wide, a space 0.3, and lines are 1.2 apart. Widths are those of DejaVu
// Sans on average, so a layout looks alike in both backends.
class MetricTextMeasure final : public TextMeasure {
public:
    [[nodiscard]] float Width(std::string_view font, int pixelSize, std::string_view text) override;
    [[nodiscard]] float LineHeight(std::string_view font, int pixelSize) override;
};

// Where and how a text is laid out.
struct TextBox {
    float width = 0;  // pixels; 0 or less: no wrapping
    float height = 0; // pixels; only fitting looks at it
    int pixelSize = 0;
    int minPixelSize = 0; // the smallest size fitting may shrink to
    bool wrap = true;     // break lines at word boundaries within the width
    bool fit = false;     // shrink to fit the box, and end a text that still does not with "…"
};

// A text broken into lines at one size.
struct TextLayout {
    int pixelSize = 0;
    std::vector<std::string> lines;
    bool truncated = false; // the end was cut off for an ellipsis
    float width = 0;        // of the widest line
    float height = 0;       // of all lines
};

// Lays out a text: lines break at '\n' and, when wrapping, before the word that would cross the
// width (a word wider than the whole width breaks between code points). Fitting tries sizes from
// pixelSize down to minPixelSize and takes the first whose lines fit the box; at the smallest
// size it keeps the lines that fit the height and ends the last kept one, and any line too wide,
// with "…".
[[nodiscard]] TextLayout LayOutText(std::string_view text, std::string_view font, const TextBox& box,
                                    TextMeasure& measure);

// The lines joined with '\n'.
[[nodiscard]] std::string JoinLines(const std::vector<std::string>& lines);

// The ellipsis ending a text cut short.
inline constexpr std::string_view Ellipsis = "\xE2\x80\xA6";

} // namespace Engine
