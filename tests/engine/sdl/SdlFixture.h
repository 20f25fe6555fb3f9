#pragma once

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/backend/sdl/SdlBackend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// One pixel of a read-back frame.
struct Rgba {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
    [[nodiscard]] int Brightness() const { return (r + g + b) / 3; }
};

// The pixel at screen point (x, y) of a frame, y counted from the bottom as the engine does.
inline Rgba PixelAt(const Engine::PixelImage& image, int x, int y) {
    const auto row = static_cast<std::size_t>(image.height - 1 - y);
    const std::size_t at = (row * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}

// The mean brightness of a square of pixels around a screen point.
inline double PatchBrightness(const Engine::PixelImage& image, int x, int y, int half = 8) {
    double sum = 0;
    int count = 0;
    for (int dy = -half; dy <= half; ++dy) {
        for (int dx = -half; dx <= half; ++dx) {
            sum += PixelAt(image, x + dx, y + dy).Brightness();
            ++count;
        }
    }
    return sum / count;
}

// A canvas whose units are screen pixels at 540 x 960.
inline Engine::GameObject& PixelCanvas() {
    Engine::GameObject& canvas = Engine::GameObject::CreateUi("Canvas");
    canvas.AddComponent<Engine::Canvas>().fields.referenceResolution = {540, 960};
    return canvas;
}

// An interface object whose rectangle has its lower-left corner at (x, y), in pixels.
inline Engine::GameObject& Box(Engine::GameObject& parent, float x, float y, float w, float h) {
    Engine::GameObject& box = Engine::GameObject::CreateUi("Box", &parent.GetTransform());
    Engine::RectTransform& rect = *box.GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({w, h});
    return box;
}

// How many pixels of a band (x0 to x1, y0 to y1 from the bottom) are brighter than a threshold.
inline int PixelsBrighterThan(const Engine::PixelImage& image, int x0, int y0, int x1, int y1,
                              int threshold) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) count += PixelAt(image, x, y).Brightness() > threshold ? 1 : 0;
    }
    return count;
}

// Runs with SDL's dummy video driver and software renderer unless the environment names others,
// so that no display is needed.
inline void UseVirtualDisplay() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// A running application on the window backend that keeps every frame's pixels.
class SdlTest : public ::testing::Test {
protected:
    SdlTest() { UseVirtualDisplay(); }

    void Open(int width = 540, int height = 960) {
        Engine::SdlBackendSettings settings;
        settings.notes = [this](const std::string& note) { notes.push_back(note); };
        settings.keepLastFrame = true;
        settings.pictureCache = pictureCache;
        auto backend = std::make_unique<Engine::SdlBackend>(settings);
        _backend = backend.get();
        Engine::ApplicationSettings appSettings;
        appSettings.width = width;
        appSettings.height = height;
        app = std::make_unique<Engine::Application>(std::move(backend), appSettings);
        app->SetTargetFrameRate(-1);
        app->SetVSyncCount(0);
        std::string error;
        ASSERT_TRUE(app->Open(error)) << error;
    }

    // Runs a frame and returns its pixels.
    Engine::PixelImage Frame() {
        app->Frame();
        Engine::PixelImage image;
        EXPECT_TRUE(Backend().ReadPixels(image));
        return image;
    }

    [[nodiscard]] Engine::SdlBackend& Backend() const { return *_backend; }

    std::vector<std::string> notes;
    std::filesystem::path pictureCache; // none: pictures are not kept between runs
    std::unique_ptr<Engine::Application> app;

private:
    Engine::SdlBackend* _backend = nullptr;
};
