/*
 * Breaks UTF-8 text into lines for a box and, when asked, looks for the largest font size at which
 * they fit. LayOutText drives a Layouter: At lays out the whole text at one size, Fits judges the
 * result, and Truncate shortens it when no size fits. The Layouter remembers the current size,
 * which its width and height measurements use, so At or Truncate must set it before anything is
 * measured. Text is cut only between code points, found by their UTF-8 lead bytes.
 */
#include "engine/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// UTF-8 bytes after the first of a code point have the form 10xxxxxx.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The end of the code point that begins at `at` (a broken sequence ends at the next lead byte).
std::size_t CodePointEnd(std::string_view text, std::size_t at) {
    // Moves on by at least one byte, so loops that walk a text end even on broken UTF-8. At the
    // text's end the result is size + 1, which BreakWord's loop condition rejects.
    std::size_t end = at + 1;
    while (end < text.size() && IsContinuationByte(text[end])) ++end;
    return end;
}

// Removes trailing continuation bytes, then the lead byte, so no half of a code point stays
// behind.
void DropLastCodePoint(std::string& text) {
    while (!text.empty() && IsContinuationByte(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

// Lays out at one size; knows the box and the measure.
class Layouter {
public:
    // Keeps views and references, not copies: text, font, box and measure must outlive the
    // layouter.
    Layouter(std::string_view text, std::string_view font, const TextBox& box, TextMeasure& measure)
        : _text(text), _font(font), _box(box), _measure(measure) {}

    [[nodiscard]] TextLayout At(int pixelSize) {
        _size = pixelSize;
        TextLayout layout;
        layout.pixelSize = pixelSize;
        std::size_t start = 0;
        while (true) {
            // The last paragraph ends at the text's end. Empty text gives one empty line, and
            // "a\n" gives "a" and an empty line.
            const std::size_t end = std::min(_text.find('\n', start), _text.size());
            AddParagraph(_text.substr(start, end - start), layout.lines);
            if (end >= _text.size()) break;
            start = end + 1;
        }
        Measure(layout);
        return layout;
    }

    [[nodiscard]] bool Fits(const TextLayout& layout) const {
        constexpr float Slack = 0.5f; // rounding of measured pixels
        // A width or height of 0 or less sets no limit on that axis.
        const bool wide = _box.width > 0 && layout.width > _box.width + Slack;
        const bool tall = _box.height > 0 && layout.height > _box.height + Slack;
        return !wide && !tall;
    }

    // Keeps the lines that fit the height and ends the last kept one, and any too wide, with "…".
    void Truncate(TextLayout& layout) {
        _size = layout.pixelSize;
        const float lineHeight = _measure.LineHeight(_font, _size);
        // Whole lines only, but at least one: a height of 50 with lines of 24 has room for 2, a
        // height of 10 still for 1.
        const auto room = _box.height > 0 && lineHeight > 0
                              ? std::max<std::size_t>(1, static_cast<std::size_t>(_box.height / lineHeight))
                              : layout.lines.size();
        if (layout.lines.size() > room) {
            layout.lines.resize(room);
            Ellipsize(layout.lines.back());
            layout.truncated = true;
        }
        // Lines can still be too wide here when wrapping is off, or when a single code point is
        // wider than the box.
        for (std::string& line : layout.lines) {
            if (!FitsWidth(line)) {
                Ellipsize(line);
                layout.truncated = true;
            }
        }
        Measure(layout);
    }

private:
    [[nodiscard]] float Width(std::string_view text) const { return _measure.Width(_font, _size, text); }
    [[nodiscard]] bool FitsWidth(std::string_view text) const {
        return _box.width <= 0 || Width(text) <= _box.width;
    }

    void AddParagraph(std::string_view paragraph, std::vector<std::string>& lines) const {
        if (!_box.wrap || _box.width <= 0) {
            lines.emplace_back(paragraph);
            return;
        }
        std::string line;
        // Tells an unstarted line from one that is empty because the paragraph begins with a
        // space; without it leading spaces would be lost.
        bool open = false; // whether line has begun (it may begin with spaces the text begins with)
        std::size_t start = 0;
        // The bound includes size, so an empty paragraph still makes one pass and yields one line.
        while (start <= paragraph.size()) {
            const std::size_t end = std::min(paragraph.find(' ', start), paragraph.size());
            const std::string_view word = paragraph.substr(start, end - start);
            if (!open) {
                line = std::string(word);
                open = true;
                if (!FitsWidth(line)) BreakWord(line, lines);
            } else if (std::string candidate = line + ' ' + std::string(word); FitsWidth(candidate)) {
                // An empty word comes from doubled or trailing spaces. If its space does not fit
                // it is dropped, so it never starts a line.
                line = std::move(candidate);
            } else if (!word.empty()) {
                lines.push_back(std::move(line));
                line = std::string(word);
                // The rest of a broken word stays in line, and the next words may join it.
                if (!FitsWidth(line)) BreakWord(line, lines);
            }
            start = end + 1;
        }
        lines.push_back(std::move(line));
    }

    // Moves the leading pieces of a line too wide even for its one word to lines, keeping the rest.
    void BreakWord(std::string& line, std::vector<std::string>& lines) const {
        // With 6-pixel letters and a width of 20, "abcdefg" gives the pieces "abc" and "def" and
        // leaves "g".
        std::string_view rest = line;
        std::vector<std::string> pieces;
        while (!FitsWidth(rest)) {
            std::size_t cut = CodePointEnd(rest, 0); // at least one code point per line
            for (std::size_t next = CodePointEnd(rest, cut);
                 next <= rest.size() && FitsWidth(rest.substr(0, next)); next = CodePointEnd(rest, next)) {
                cut = next;
                if (next == rest.size()) break;
            }
            // A last code point wider than the box stays as the rest, so no empty line follows it.
            if (cut >= rest.size()) break;
            pieces.emplace_back(rest.substr(0, cut));
            rest.remove_prefix(cut);
        }
        // rest views line's own characters, so it is copied before line is overwritten.
        std::string last(rest);
        lines.insert(lines.end(), pieces.begin(), pieces.end());
        line = std::move(last);
    }

    // Shortens the line until it fits together with the ellipsis, then drops spaces before it. The
    // ellipsis is added even when it alone is too wide.
    void Ellipsize(std::string& line) const {
        while (!line.empty() && !FitsWidth(line + std::string(Ellipsis))) DropLastCodePoint(line);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        line += Ellipsis;
    }

    void Measure(TextLayout& layout) const {
        layout.width = 0;
        for (const std::string& line : layout.lines) layout.width = std::max(layout.width, Width(line));
        layout.height = static_cast<float>(layout.lines.size()) * _measure.LineHeight(_font, _size);
    }

    std::string_view _text;
    std::string_view _font;
    const TextBox& _box;
    TextMeasure& _measure;
    // The size Width and LineHeight are asked for; set by At and Truncate.
    int _size = 0;
};

} // namespace

float MetricTextMeasure::Width(std::string_view /*font*/, int pixelSize, std::string_view text) {
    float ems = 0;
    // Steps by code point, so a multi-byte letter counts once. "ab c" at size 10 is 2.1 ems, 21
    // pixels.
    for (std::size_t at = 0; at < text.size(); at = CodePointEnd(text, at))
        ems += text[at] == ' ' ? 0.3f : 0.6f;
    return ems * static_cast<float>(pixelSize);
}

float MetricTextMeasure::LineHeight(std::string_view /*font*/, int pixelSize) {
    // Whole pixels: size 16 gives 19.2, rounded to 19.
    return std::round(1.2f * static_cast<float>(pixelSize));
}

TextLayout LayOutText(std::string_view text, std::string_view font, const TextBox& box,
                      TextMeasure& measure) {
    Layouter layouter(text, font, box, measure);
    const int largest = std::max(box.pixelSize, 1);
    TextLayout layout = layouter.At(largest);
    // Without fitting, the text keeps its size even if it overflows the box.
    if (!box.fit || layouter.Fits(layout)) return layout;
    // The largest size that fits, searched by halving (fitting grows with shrinking, near enough).
    int fits = 0;
    // A minimum above the largest size is lowered to it; the search range is then empty and the
    // text is truncated at that size.
    int low = std::clamp(box.minPixelSize, 1, largest);
    int high = largest - 1;
    while (low <= high) {
        // With sizes 10 to 39 left and 27 the largest that fits, it tries 24, 32, 28, 26 and 27.
        const int middle = low + (high - low) / 2;
        TextLayout tried = layouter.At(middle);
        if (layouter.Fits(tried)) {
            fits = middle;
            // Replaced only by a layout that fits, and each later fit is larger, so the last one
            // kept is the best found.
            layout = std::move(tried);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    if (fits > 0) return layout;
    // layout still holds the largest size here, so the text is laid out anew at the smallest
    // before it is cut.
    layout = layouter.At(std::clamp(box.minPixelSize, 1, largest));
    layouter.Truncate(layout);
    return layout;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) joined += '\n';
        joined += lines[i];
    }
    return joined;
}

} // namespace Engine
