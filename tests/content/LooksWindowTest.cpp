/*
 * Renders the boss banner and the house ad card in an SDL window and judges them by their pixels.
 * The fixture opens the window, each test puts one piece of art on the screen, draws a frame,
 * keeps a copy if asked, and then scans part of that frame for brightness steps or warm colours.
 */
#include "../engine/sdl/SdlFixture.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/World.h"
#include "services/HouseAdCard.h"
#include "tests/services/ServicesFixture.h"

#include <cstdlib>
#include <filesystem>

namespace {

// Keeps a frame where a person can look at it (IDLE_SCREENSHOT_DIR, if set).
void Keep(const Engine::PixelImage& image, const std::string& name) {
    const char* folder = std::getenv("IDLE_SCREENSHOT_DIR");
    if (!folder || !*folder) return;
    std::string error;
    EXPECT_TRUE(Engine::SdlBackend::SavePng(image, std::filesystem::path(folder) / name, error)) << error;
}

} // namespace

class LooksWindow : public SdlTest {
protected:
    // Members are built before the constructor body runs, so the service environment below already
    // exists when the window opens.
    LooksWindow() { Open(); }

    ServiceEnvironment environment{false}; // the shipped content
};

TEST_F(LooksWindow, TheBossBannerFadesInWithoutBandsAtBothEnds) {
    Engine::GameObject& canvas = PixelCanvas();
    Engine::GameObject& banner = Box(canvas, 0, 400, 540, 100);
    auto& image = banner.AddComponent<Engine::Image>();
    image.fields.sprite = {"Sprites/BossBanner.svg"};
    const Engine::PixelImage frame = Frame();
    Keep(frame, "boss-banner-alone.png");
    const int row = 450; // through the violet body, between the gold rules
    const int full = PixelAt(frame, 270, row).Brightness();
    // A contrast above 30 between centre and left end is required first; without it an evenly
    // coloured banner would pass the step check below.
    ASSERT_GT(full - PixelAt(frame, 0, row).Brightness(), 30) << "the ends fade out";
    for (int x = 0; x < 540; ++x) {
        // The last column, x 539, is compared with itself, which keeps the read inside the
        // 540-pixel row and gives a step of 0.
        const int step = std::abs(PixelAt(frame, x + 1 < 540 ? x + 1 : x, row).Brightness() -
                                  PixelAt(frame, x, row).Brightness());
        EXPECT_LE(step, 2) << "a band at x " << x;
    }
}

TEST_F(LooksWindow, TheAdCardsPlanetStaysClearOfTheRewardCountdown) {
    VeskoLibrary::Ads::HouseAdCard::Show(15, [](bool) {});
    const Engine::PixelImage frame = Frame();
    Keep(frame, "house-ad-card.png");
    const Engine::GameObject* countdown = Engine::World::Current().FindActiveObject("House Ad Countdown");
    ASSERT_NE(countdown, nullptr);
    const Engine::Rect text = countdown->GetRectTransform()->WorldRect();
    // The planet is warm (orange to rose, with a pale gold rim); space and the text are cold.
    int warm = 0;
    // The scan starts ten rows before the text's rectangle, so the planet must keep a small margin
    // on that side too.
    for (int y = static_cast<int>(text.y) - 10; y < static_cast<int>(text.y + text.height); ++y) {
        for (int x = static_cast<int>(text.x); x < static_cast<int>(text.x + text.width); ++x) {
            const Rgba p = PixelAt(frame, x, y);
            // A pixel counts as warm when red exceeds blue by more than 40: red 200 with blue 150
            // counts, while white or grey gives 0 and does not.
            warm += p.r - p.b > 40 ? 1 : 0;
        }
    }
    EXPECT_EQ(warm, 0);
}
