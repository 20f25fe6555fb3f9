// Text in the window: laid out with SDL_ttf's measures, drawn inside its rectangle, and found again
// in the cache without allocating. This program links the counting allocation functions.
#include "SdlFixture.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"

#include "tests/support/CountingNew.h"

#include <SDL_ttf.h>

using Engine::GameObject;

namespace {

const std::string Russian = "Улучшайте турели, чтобы они наносили больше урона астероидам и боссам, "
                            "и собирайте монеты, гролы и самоцветы на каждом уровне";

// A white label of a long Russian text on a canvas in screen pixels, its lower-left corner at
// (x, y), fitted between two sizes.
Engine::TextLabel& FittedLabel(float x, float y, float w, float h, float fontSize, float minFontSize) {
    auto& label = Box(PixelCanvas(), x, y, w, h).AddComponent<Engine::TextLabel>();
    label.fields.text = Russian;
    label.fields.color = {1, 1, 1, 1};
    label.fields.alignment = Engine::TextAlignment::TopLeft;
    label.fields.fontSize = fontSize;
    label.fields.minFontSize = minFontSize;
    label.fields.fitToRect = true;
    return label;
}

// The rows (from the bottom) of a frame that hold a bright pixel.
std::vector<int> InkedRows(const Engine::PixelImage& image) {
    std::vector<int> rows;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (PixelAt(image, x, y).Brightness() > 128) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

} // namespace

TEST_F(SdlTest, TheDefaultFontHasCyrillicGlyphs) {
    Open();
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 20);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    for (const Uint32 letter : {0x0416u, 0x044Bu, 0x0451u, 0x2026u}) // Ж ы ё …
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, letter)) << letter;
    TTF_CloseFont(font);
}

TEST_F(SdlTest, AFittedRussianTextWrapsShrinksAndStaysInsideItsRectangle) {
    Open();
    Engine::TextLabel& label = FittedLabel(40, 500, 300, 160, 48, 14);
    const Engine::PixelImage image = Frame();

    const Engine::TextLayout layout = label.Layout(); // with SDL_ttf's measures
    EXPECT_LT(layout.pixelSize, 48);
    EXPECT_GE(layout.pixelSize, 14);
    EXPECT_GT(layout.lines.size(), 3u);
    EXPECT_FALSE(layout.truncated);
    EXPECT_LE(layout.width, 300);
    EXPECT_LE(layout.height, 160);

    const std::vector<int> rows = InkedRows(image);
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), 500); // nothing below or above the rectangle
    EXPECT_LT(rows.back(), 660);
    int bands = 1; // runs of inked rows: one per line of text
    for (std::size_t i = 1; i < rows.size(); ++i) bands += rows[i] > rows[i - 1] + 1 ? 1 : 0;
    EXPECT_EQ(bands, static_cast<int>(layout.lines.size()));
    for (int y = 500; y < 660; ++y) {
        for (const int x : {38, 341}) EXPECT_LT(PixelAt(image, x, y).Brightness(), 60) << x << "," << y;
    }
}

TEST_F(SdlTest, ATextTooLongForItsRectangleAtTheSmallestSizeEndsWithAnEllipsis) {
    Open();
    Engine::TextLabel& label = FittedLabel(40, 500, 200, 60, 30, 20);
    const Engine::PixelImage image = Frame();
    const Engine::TextLayout layout = label.Layout();
    EXPECT_EQ(layout.pixelSize, 20);
    EXPECT_TRUE(layout.truncated);
    ASSERT_FALSE(layout.lines.empty());
    EXPECT_TRUE(layout.lines.back().ends_with(Engine::Ellipsis));
    const std::vector<int> rows = InkedRows(image);
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), 500);
    EXPECT_LT(rows.back(), 560);
}

TEST_F(SdlTest, DrawingAnUnchangedTextAgainAllocatesNothingAndRendersNothing) {
    Open();
    Engine::TextLabel& label = FittedLabel(0, 0, 300, 200, 36, 12);
    Frame();
    Engine::DrawList list;
    list.widgets.push_back({nullptr, &label, {20, 300, 300, 200}, {1, 1, 1, 1}, 1, false, {}});
    Engine::SdlRenderer& drawer = *Backend().Drawer();
    drawer.Draw(list, {0, 0, 540, 960}, 540, 960);
    const std::uint64_t rendered = drawer.Texts().Rendered();
    const std::uint64_t before = AllocationCount();
    for (int i = 0; i < 10; ++i) drawer.Draw(list, {0, 0, 540, 960}, 540, 960);
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_EQ(drawer.Texts().Rendered(), rendered);
}
