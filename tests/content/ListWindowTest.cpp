/*
 * Plays scripted drags, wheel turns and clicks against the list preview in an SDL window and
 * checks where the rows end up. The fixture loads the preview scene and draws one frame before a
 * test starts; a test then plays a script to its end and reads offsets, rectangles and captions
 * from the current world. The scroll position carries over from one script to the next, so the
 * steps of a test depend on their order.
 */
#include "../engine/sdl/SdlFixture.h"

#include "content/ListPreview.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/ScrollView.h"
#include "engine/World.h"
#include "engine/InputScript.h"

#include <cstdlib>
#include <filesystem>

using Engine::GameObject;
using Engine::Rect;
using namespace Idle::Content;

class ListWindow : public SdlTest {
protected:
    void SetUp() override {
        Open();
        app->SetBuildList({ListPreviewEntry()});
        app->GetWorld().LoadNow(0);
        Frame();
    }
    Engine::PixelImage Play(const std::string& script) {
        // Frames run until the script is used up; the one after that supplies the returned image.
        Backend().SetScript(Engine::InputScript::Parse(script, "list"));
        while (!Backend().ScriptFinished()) app->Frame();
        return Frame();
    }
    // Keeps a frame where a person can look at it (IDLE_SCREENSHOT_DIR, if set).
    static void Keep(const Engine::PixelImage& image, const std::string& name) {
        const char* folder = std::getenv("IDLE_SCREENSHOT_DIR");
        // With the variable unset or empty nothing is written, so an ordinary run leaves no files
        // behind.
        if (!folder || !*folder) return;
        std::string error;
        EXPECT_TRUE(Engine::SdlBackend::SavePng(image, std::filesystem::path(folder) / name, error)) << error;
    }
    static Rect RectOf(const std::string& name) {
        const GameObject* object = Engine::World::Current().FindActiveObject(name);
        // EXPECT is used because ASSERT cannot return from a function with a result; the empty
        // rectangle lets the test go on after a missing object.
        EXPECT_NE(object, nullptr) << name;
        return object ? object->GetRectTransform()->WorldRect() : Rect{};
    }
    static std::string LevelText(int row) {
        const std::string name = "Row " + std::to_string(row) + " Level";
        return Engine::World::Current().FindActiveObject(name)->GetComponent<Engine::TextLabel>()->Text();
    }
    static Engine::ScrollView& View() {
        return *Engine::World::Current()
                    .FindActiveObject(ListViewportName)
                    ->GetComponent<Engine::ScrollView>();
    }
};

TEST_F(ListWindow, ScrollsFromTheTopThroughTheMiddleToTheEnd) {
    const Engine::PixelImage top = Play("wait 0.1\n");
    Keep(top, "list-top.png");
    const Rect viewport = RectOf(ListViewportName);
    EXPECT_FLOAT_EQ(RectOf("Row 1").y + RectOf("Row 1").height, viewport.y + viewport.height);

    const Engine::PixelImage middle = Play("drag 270 300 270 900 0.3\nwait 0.1\n");
    Keep(middle, "list-middle.png");
    EXPECT_GT(View().Offset().y, 0);
    // Stopping short of the end leaves the wheel step below some distance to cover.
    EXPECT_LT(View().Offset().y, View().MaxOffset().y);

    const Engine::PixelImage end = Play("wheel 270 480 -100\nwait 0.1\n");
    Keep(end, "list-end.png");
    EXPECT_FLOAT_EQ(View().Offset().y, View().MaxOffset().y);
    const Rect last = RectOf("Row 25");
    // At full offset the bottom edge of the last row meets the bottom edge of the viewport.
    EXPECT_NEAR(last.y, viewport.y, 0.01f);

    // A tap on a row's button still clicks it; row 1, scrolled away, cannot be clicked.
    Play("click Row 25 Button\nclick Row 1 Button\n");
    EXPECT_EQ(LevelText(25), "Level 5");
    EXPECT_EQ(LevelText(1), "Level 1");
}
