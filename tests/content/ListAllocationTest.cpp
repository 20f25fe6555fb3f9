// Scrolling a long list allocates nothing per frame once it has moved: the frame, its input and
// layout, and the draw list. This program links the counting allocation functions.
#include "content/ListPreview.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/ScrollView.h"
#include "engine/World.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/InputScript.h"

#include <gtest/gtest.h>

#include "tests/support/CountingNew.h"

#include <memory>
#include <string>
#include <vector>

// The frames are split into a warm-up and a counted stretch, both running inside one long drag, so
// the count covers scrolling already under way.
TEST(ListAllocation, ScrollingFramesAllocateNothing) {
    auto owned = std::make_unique<Engine::HeadlessBackend>();
    // The reference is taken before the move. Ownership passes to the application, but the object
    // stays at the same address, so the script can still be set through it.
    Engine::HeadlessBackend& backend = *owned;
    Engine::Application app{std::move(owned)};
    app.SetBuildList({Idle::Content::ListPreviewEntry()});
    std::string error;
    ASSERT_TRUE(app.Open(error)) << error;
    backend.SetScript(Engine::InputScript::Parse("drag 270 200 270 800 2\n", "strokes"));
    std::vector<Engine::Scene*> scenes;
    app.GetWorld().LoadedScenes(scenes);
    const Engine::RenderScene scene{scenes, Engine::Camera::Main(), 540, 960, 0};
    Engine::DrawList list;
    // Ten frames let buffers, including the list's own, grow to their working size before counting
    // starts.
    for (int i = 0; i < 10; ++i) {
        app.Frame();
        Engine::BuildDrawList(scene, list);
    }
    const auto& view = *Engine::World::Current()
                            .FindActiveObject(Idle::Content::ListViewportName)
                            ->GetComponent<Engine::ScrollView>();
    const float before = view.Offset().y;

    const std::uint64_t allocations = AllocationCount();
    for (int i = 0; i < 90; ++i) {
        app.Frame();
        Engine::BuildDrawList(scene, list);
    }
    EXPECT_EQ(AllocationCount() - allocations, 0u);
    // Guards the zero above: a list that stood still could also allocate nothing. The starting
    // offset was read after the warm-up, so the 200 must come from the counted frames.
    EXPECT_GT(view.Offset().y, before + 200); // it did scroll
    EXPECT_FALSE(list.widgets.empty());
}
