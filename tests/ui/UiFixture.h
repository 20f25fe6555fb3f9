#pragma once

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/backend/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A running headless application whose frames last `frameSeconds`.
class UiTest : public ::testing::Test {
protected:
    explicit UiTest(double frameSeconds = 0.05) {
        Engine::ApplicationSettings settings;
        settings.firstFrameDuration = frameSeconds;
        app = std::make_unique<Engine::Application>(std::make_unique<Engine::HeadlessBackend>(frameSeconds),
                                                    settings);
    }
    ~UiTest() override {
        app.reset();
        // The screen is process-wide: leave the next test a whole-screen safe area.
        Engine::Screen::SetSafeArea({0, 0, static_cast<float>(Engine::Screen::Width()),
                                     static_cast<float>(Engine::Screen::Height())});
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame();
    }

    // Builds objects as a scene builder would (authored fields set before any Awake) and then
    // creates them, by loading a one-scene build list.
    void BuildScene(std::function<void()> build) {
        app->SetBuildList({{"Test", [build = std::move(build)](Engine::Scene&) { build(); }}});
        std::string error;
        ASSERT_TRUE(app->Open(error)) << error;
    }

    std::unique_ptr<Engine::Application> app;
};
