/*
 * Opens the demo scene alone in an application on a headless backend and drives it with an input
 * script instead of a player. Frames are run by hand at 0.1 s each, so every label is read after a
 * known number of them. Changing the step or the script therefore shifts the frame counts in the
 * loops.
 */
#include "content/Scenes.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/World.h"
#include "engine/backend/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

namespace {

// Throws with the object's name when no active object has it, so a missing label is told apart
// from one with the wrong text.
const Engine::TextLabel& Label(const std::string& name) {
    const Engine::GameObject* object = Engine::World::Current().FindActiveObject(name);
    if (!object) throw std::runtime_error("no object " + name);
    return *object->GetComponent<Engine::TextLabel>();
}

} // namespace

TEST(DemoScene, TapsCountOnTheAsteroidOnlyAndTheOtherPartsRun) {
    auto backend = std::make_unique<Engine::HeadlessBackend>(0.1);
    backend->SetScript(Engine::InputScript::Parse(
        "wait 0.1\ntap 270 480\ntap 270 480\ntap 5 5\nclick Reset Button\n", "demo"));
    Engine::ApplicationSettings settings;
    settings.firstFrameDuration = 0.1;
    Engine::Application app(std::move(backend), settings);
    app.SetBuildList({Idle::Content::BuildList().at(Idle::Content::DemoSceneIndex)});
    std::string error;
    ASSERT_TRUE(app.Open(error)) << error;
    for (int i = 0; i < 7; ++i) app.Frame(); // up to the second tap's release
    EXPECT_EQ(Label("Taps").Text(), "Taps: 2");
    for (int i = 0; i < 4; ++i) app.Frame(); // the tap beside the asteroid, then the reset click
    EXPECT_EQ(Label("Taps").Text(), "Taps: 0");
    for (int i = 0; i < 15; ++i) app.Frame(); // to game time 2.5
    EXPECT_EQ(Label("Clock").Text(), "Time 2");
    const auto* title =
        Engine::World::Current().FindActiveObject("Title")->GetComponent<Engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(title->Alpha(), 1);
}
