#include "../engine/sdl/SdlFixture.h"

#include "content/Scenes.h"
#include "content/TextPreview.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/World.h"
#include "engine/InputScript.h"

#include <cstdlib>
#include <filesystem>

namespace {

std::string TapsText() {
    const Engine::GameObject* taps = Engine::World::Current().FindActiveObject("Taps");
    return taps ? taps->GetComponent<Engine::TextLabel>()->Text() : "";
}

// The summed difference of two frames over a rectangle (x0..x1, y0..y1 from the bottom).
long Difference(const Engine::PixelImage& a, const Engine::PixelImage& b, int x0, int y0, int x1, int y1) {
    long sum = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
            sum += std::abs(PixelAt(a, x, y).Brightness() - PixelAt(b, x, y).Brightness());
    }
    return sum;
}

// The mean of red minus blue around a point: the rock is warm grey, space deep blue.
double Warmth(const Engine::PixelImage& image, int x, int y) {
    double sum = 0;
    for (int dy = -8; dy <= 8; ++dy) {
        for (int dx = -8; dx <= 8; ++dx) {
            const Rgba p = PixelAt(image, x + dx, y + dy);
            sum += p.r - p.b;
        }
    }
    return sum / (17 * 17);
}

} // namespace

class DemoWindow : public SdlTest {
protected:
    // Runs frames until the script has run, then one more so the last frame shows its effect.
    Engine::PixelImage Play(const std::string& script) {
        Backend().SetScript(Engine::InputScript::Parse(script, "demo"));
        while (!Backend().ScriptFinished()) app->Frame();
        return Frame();
    }
    // Keeps a frame where a person can look at it (IDLE_SCREENSHOT_DIR, if set).
    void Keep(const Engine::PixelImage& image, const std::string& name) {
        const char* folder = std::getenv("IDLE_SCREENSHOT_DIR");
        if (!folder || !*folder) return;
        std::string error;
        EXPECT_TRUE(Engine::SdlBackend::SavePng(image, std::filesystem::path(folder) / name, error)) << error;
    }
};

TEST_F(DemoWindow, TheAsteroidIsLitInTheMiddleOfTheStarsAndAClickChangesTheCount) {
    Open();
    app->SetBuildList(Idle::Content::BuildList());
    app->GetWorld().LoadNow(Idle::Content::DemoSceneIndex);
    app->SetTargetFrameRate(-1); // the demo asks for 300; the test need not wait
    // The title fades in over 1.5 seconds of game time, which runs in real time here.
    const Engine::PixelImage tapped = Play("wait 1.6\ntap 270 480\ntap 270 480\nwait 0.8\n");
    EXPECT_EQ(TapsText(), "Taps: 2");
    Keep(tapped, "demo-tapped.png");

    // The rock fills the middle of the screen; far from it lies dark blue space.
    for (const auto& [x, y] : {std::pair{210, 480}, {330, 480}, {270, 420}, {270, 540}}) {
        EXPECT_GT(PatchBrightness(tapped, x, y), 25) << x << "," << y;
        EXPECT_GT(Warmth(tapped, x, y), 0) << x << "," << y;
    }
    for (const auto& [x, y] : {std::pair{40, 480}, {500, 480}, {270, 250}, {60, 900}}) {
        EXPECT_LT(PatchBrightness(tapped, x, y), 30) << x << "," << y;
        EXPECT_LT(Warmth(tapped, x, y), 0) << x << "," << y;
    }
    // Lit from the upper left: that side of the rock is brighter than the lower right.
    EXPECT_GT(PatchBrightness(tapped, 215, 540, 12), PatchBrightness(tapped, 325, 420, 12) + 15);

    const Engine::PixelImage reset = Play("click Reset Button\nwait 0.2\n");
    EXPECT_EQ(TapsText(), "Taps: 0");
    Keep(reset, "demo-reset.png");
    // The count's label (150 pixels below the top) shows new text; the title above it stays.
    EXPECT_GT(PixelsBrighterThan(reset, 190, 790, 350, 830, 180), 100);
    EXPECT_GT(Difference(tapped, reset, 190, 790, 350, 830), 2000);
    EXPECT_EQ(Difference(tapped, reset, 60, 850, 480, 920), 0);
}

TEST_F(DemoWindow, TheTextPreviewKeepsEveryTextInsideItsPanel) {
    Open();
    app->SetBuildList({Idle::Content::TextPreviewEntry()});
    app->GetWorld().LoadNow(0);
    const Engine::PixelImage image = Frame();
    Keep(image, "text-preview.png");
    std::vector<Engine::Rect> panels;
    for (int i = 1; i <= 8; ++i) {
        const Engine::GameObject* text =
            Engine::World::Current().FindActiveObject("Text " + std::to_string(i));
        ASSERT_NE(text, nullptr) << i;
        const Engine::TextLayout layout = text->GetComponent<Engine::TextLabel>()->Layout();
        const Engine::Rect rect = text->GetRectTransform()->WorldRect();
        EXPECT_LE(layout.width, rect.width) << i;
        // Only the fitted texts are bound to the height; the last two are cut short.
        if (text->GetComponent<Engine::TextLabel>()->fields.fitToRect) {
            EXPECT_LE(layout.height, rect.height) << i;
        }
        EXPECT_EQ(layout.truncated, i == 5 || i == 8) << i;
        panels.push_back(Engine::World::Current()
                             .FindActiveObject("Text Panel " + std::to_string(i))
                             ->GetRectTransform()
                             ->WorldRect());
    }
    // Bright text pixels lie only on the panels.
    for (int y = 0; y < image.height; y += 2) {
        for (int x = 0; x < image.width; x += 2) {
            if (PixelAt(image, x, y).Brightness() < 128) continue;
            const Engine::Vector2 at{static_cast<float>(x), static_cast<float>(y)};
            bool onPanel = false;
            for (const Engine::Rect& r : panels) onPanel = onPanel || r.Contains(at);
            EXPECT_TRUE(onPanel) << x << "," << y;
        }
    }
}
