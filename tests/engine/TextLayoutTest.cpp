/*
 * Checks how text is broken into lines, shrunk to fit a box and cut with an ellipsis. Most cases
 * lay text out directly with a metric measure, where the pixel size alone sets the width of a
 * letter, so the expected lines can be counted by hand. Properties that are hard to list for a
 * long text (greedy breaks, nothing lost, largest fitting size) are checked by measuring the
 * result again with the same model. The last case reaches the layout through a label on a scaled
 * canvas.
 */
#include "EngineFixture.h"

#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::TextBox;
using Engine::TextLayout;

namespace {

// 20 pixels: 12 per letter, 6 per space, lines 24 apart under the metric model.
constexpr int Size = 20;
const std::string Russian = "Улучшайте турели, чтобы они наносили больше урона астероидам и боссам, "
                            "и собирайте монеты, гролы и самоцветы на каждом уровне";

TextLayout LayOut(const std::string& text, TextBox box) {
    Engine::MetricTextMeasure measure;
    return Engine::LayOutText(text, "", box, measure);
}

// Uses the same measure as LayOut, so a line is judged by the widths it was broken with.
float WidthOf(const std::string& line, int size) {
    Engine::MetricTextMeasure measure;
    return measure.Width("", size, line);
}

// Without a space, find gives npos and substr returns the whole line, so a line of one word works
// too.
std::string FirstWord(const std::string& line) {
    return line.substr(0, line.find(' '));
}

// Walks from lead byte to lead byte. "У" is D0 A3: D0 announces two bytes, and A3 must have the
// top bits 10 of a continuation byte.
bool IsWholeUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80    ? 1
                                   : lead >= 0xF0 ? 4
                                   : lead >= 0xE0 ? 3
                                   : lead >= 0xC0 ? 2
                                                  : 0;
        // A continuation byte in the lead position has length 0 and would keep the loop in place
        // for ever. The size check keeps the inner loop from reading past a sequence cut off at
        // the end.
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

} // namespace

TEST(TextLayout, BreaksAtWordsAndLineBreaks) {
    const TextLayout layout = LayOut("one two three\n\nfour", {.width = 100, .height = 0, .pixelSize = Size});
    // "one two" is 7 letters and a space: 90 pixels; "one two three" would be 162.
    EXPECT_EQ(layout.lines, (std::vector<std::string>{"one two", "three", "", "four"}));
    // The empty line between the two breaks counts in the height, and a box height of 0 sets no
    // limit: all four lines stay.
    EXPECT_FLOAT_EQ(layout.height, 4 * 24);
    EXPECT_FALSE(layout.truncated);
    const TextLayout unwrapped = LayOut("one two three", {.width = 100, .pixelSize = Size, .wrap = false});
    EXPECT_EQ(unwrapped.lines, (std::vector<std::string>{"one two three"}));
}

TEST(TextLayout, LongRussianTextWrapsGreedilyWithinItsWidth) {
    const TextLayout layout = LayOut(Russian, {.width = 200, .height = 0, .pixelSize = Size});
    ASSERT_GT(layout.lines.size(), 5u);
    std::string joined;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const std::string& line = layout.lines[i];
        EXPECT_LE(WidthOf(line, Size), 200) << line;
        EXPECT_TRUE(IsWholeUtf8(line)) << line;
        // Greedy: the next line's first word would not have fitted on this one.
        if (i + 1 < layout.lines.size()) {
            EXPECT_GT(WidthOf(line + " " + FirstWord(layout.lines[i + 1]), Size), 200) << line;
        }
        // The space at a break belongs to neither line, so putting one back between lines must
        // give the original text.
        joined += (i > 0 ? " " : "") + line;
    }
    EXPECT_EQ(joined, Russian); // nothing lost, breaks only at spaces
}

TEST(TextLayout, AWordWiderThanTheLineBreaksBetweenCodePoints) {
    const TextLayout layout = LayOut("Сверхпрочный астероид", {.width = 60, .pixelSize = Size});
    // Five letters are exactly 60 pixels, so a line may fill its width completely. The rest "ый"
    // stays alone because the next word is not broken to fill the line: whole, it would need 24 +
    // 6 + 96 pixels.
    EXPECT_EQ(layout.lines, (std::vector<std::string>{"Сверх", "прочн", "ый", "астер", "оид"}));
}

TEST(TextLayout, FittingTakesTheLargestSizeThatFits) {
    const TextBox box{.width = 300, .height = 120, .pixelSize = 40, .minPixelSize = 8, .fit = true};
    const TextLayout layout = LayOut(Russian, box);
    EXPECT_LT(layout.pixelSize, 40);
    EXPECT_FALSE(layout.truncated);
    EXPECT_LE(layout.height, box.height);
    EXPECT_LE(layout.width, box.width);
    // One size up, with fitting off, must overflow the height; otherwise the search stopped too
    // early.
    TextBox larger = box;
    larger.pixelSize = layout.pixelSize + 1;
    larger.fit = false;
    EXPECT_GT(LayOut(Russian, larger).height, box.height);
    // A text that fits keeps its size.
    EXPECT_EQ(LayOut("Турели", box).pixelSize, 40);
}

TEST(TextLayout, ATextThatDoesNotFitAtTheSmallestSizeEndsWithAnEllipsis) {
    const TextBox box{.width = 200, .height = 60, .pixelSize = 30, .minPixelSize = Size, .fit = true};
    const TextLayout layout = LayOut(Russian, box);
    // Even the smallest allowed size is too large for the whole text, so fitting stops there and
    // cutting takes over.
    EXPECT_EQ(layout.pixelSize, Size);
    EXPECT_TRUE(layout.truncated);
    ASSERT_EQ(layout.lines.size(), 2u); // 60 pixels hold two lines of 24
    EXPECT_TRUE(layout.lines.back().ends_with(Engine::Ellipsis));
    EXPECT_TRUE(Russian.starts_with(layout.lines[0]));
    for (const auto& line : layout.lines) EXPECT_LE(WidthOf(line, Size), box.width) << line;
    // One line that cannot wrap is cut to the width.
    const TextLayout single = LayOut(
        Russian,
        {.width = 200, .height = 60, .pixelSize = 30, .minPixelSize = Size, .wrap = false, .fit = true});
    // Without wrapping, the width decides the cut: the comma after "турели" would bring 198 pixels
    // to 210.
    ASSERT_EQ(single.lines.size(), 1u);
    EXPECT_EQ(single.lines[0], "Улучшайте турели…"); // 15 letters, a space and the ellipsis: 198 pixels
}

TEST(TextLayout, OddTextsAndBoxesEndAndKeepWholeCodePoints) {
    // A line takes at least one code point even when that is wider than the box, or laying out
    // would never advance. A byte that starts no complete sequence is treated as a unit of its
    // own.
    const struct {
        std::string text;
        TextBox box;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {.width = 100, .pixelSize = Size}, {""}},
        {"   ", {.width = 100, .pixelSize = Size}, {"   "}},
        {"ЖЖЖ", {.width = 1, .pixelSize = Size}, {"Ж", "Ж", "Ж"}},             // narrower than a letter
        {"a\xFF\xD0", {.width = 1, .pixelSize = Size}, {"a", "\xFF", "\xD0"}}, // broken UTF-8
        {"Жук жук",
         {.width = 60, .height = 1, .pixelSize = Size, .minPixelSize = Size, .fit = true},
         {"Жук…"}},                                       // lower than one line: the first line is kept
        {"Жук", {.width = 100, .pixelSize = 0}, {"Жук"}}, // a size of 0 lays out at 1
    };
    for (const auto& c : cases) EXPECT_EQ(LayOut(c.text, c.box).lines, c.lines) << c.text;
}

using TextLabelLayout = EngineTest;

TEST_F(TextLabelLayout, ALabelLaysOutInItsRectangleAtTheCanvasScale) {
    Engine::GameObject& canvas = Engine::GameObject::CreateUi("Canvas");
    canvas.AddComponent<Engine::Canvas>().fields.referenceResolution = {1080, 1920}; // half scale
    Engine::GameObject& box = Engine::GameObject::CreateUi("Label", &canvas.GetTransform());
    box.GetRectTransform()->SetSizeDelta({400, 120});
    auto& label = box.AddComponent<Engine::TextLabel>();
    label.fields.text = Russian;
    label.fields.fontSize = 80;
    label.fields.minFontSize = 40;
    label.fields.fitToRect = true;
    Frames(1);
    // At half scale the rectangle is 200 by 60 pixels and the sizes run from 40 down to 20, so two
    // lines of 24 fit, as in the ellipsis case above.
    const TextLayout layout = label.Layout();
    EXPECT_EQ(layout.pixelSize, Size); // 40 units at half scale
    EXPECT_TRUE(layout.truncated);
    EXPECT_EQ(layout.lines.size(), 2u);
}
