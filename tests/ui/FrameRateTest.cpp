#include "ui/FrameRateButton.h"

#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "tests/state/TestFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using Idle::Game::UI::ChooseFrameRate;
using Idle::Game::UI::ChosenFrameRate;
using Idle::Game::UI::FrameRateKey;

// The kept rate is used only when it is one of the choices; a start without preferences (a
// preview) takes the default.
TEST(FrameRate, TheKeptChoiceIsUsedAndAnythingElseGivesTheDefault) {
    EXPECT_EQ(ChosenFrameRate(), 300); // no store installed
    TempFolder temp;
    Engine::Preferences prefs(temp.Path() / Engine::Preferences::FileName);
    Engine::Preferences::Install(&prefs);
    const struct {
        std::optional<int> kept;
        int used;
    } cases[] = {{std::nullopt, 300}, {144, 144}, {60, 60}, {30, 30}, {75, 300}, {0, 300}, {-30, 300}};
    for (const auto& c : cases) {
        if (c.kept) prefs.SetInt(FrameRateKey, *c.kept);
        EXPECT_EQ(ChosenFrameRate(), c.used) << c.kept.value_or(-1);
    }
    Engine::Application app(std::make_unique<Engine::HeadlessBackend>());
    ChooseFrameRate(60);
    EXPECT_EQ(app.TargetFrameRate(), 60);
    EXPECT_EQ(prefs.GetInt(FrameRateKey), 60);
    Engine::Preferences::Install(nullptr);
}
