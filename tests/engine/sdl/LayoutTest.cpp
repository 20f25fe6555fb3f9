#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/Letterbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using Engine::PixelRect;

TEST(Letterbox, TheGameKeepsItsAspectCentredInAnyWindow) {
    const struct {
        int w, h;
        PixelRect fit;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},     // the size asked for
        {1080, 1920, {0, 0, 1080, 1920}}, // larger, same shape
        {1080, 960, {270, 0, 540, 960}},  // wide: bars left and right
        {540, 1200, {0, 120, 540, 960}},  // tall: bars above and below
        {0, 960, {0, 0, 0, 0}},           // minimised to nothing
    };
    for (const auto& c : cases) EXPECT_EQ(Engine::FitAspect(c.w, c.h, 540, 960), c.fit) << c.w << "x" << c.h;
}

TEST(Letterbox, ACoverLeavesNoStripUncovered) {
    EXPECT_EQ(Engine::CoverAspect(540, 960, 540, 960), (PixelRect{0, 0, 540, 960}));
    EXPECT_EQ(Engine::CoverAspect(1080, 960, 540, 960), (PixelRect{0, -480, 1080, 1920}));
    const PixelRect odd = Engine::CoverAspect(541, 963, 100, 100);
    EXPECT_GE(odd.width, 541);
    EXPECT_GE(odd.height, 963);
    EXPECT_LE(odd.x, 0);
    EXPECT_LE(odd.y, 0);
}

TEST(FramePacer, SleepsToTheScheduleAndCapsAStall) {
    Engine::FramePacer pacer;
    const auto start = std::chrono::steady_clock::now();
    double reported = 0;
    for (int i = 0; i < 10; ++i) reported += pacer.Wait(0.01);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(elapsed, 0.0999);
    EXPECT_NEAR(reported, elapsed, 0.002); // every moment belongs to one frame
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_DOUBLE_EQ(pacer.Wait(0.01), Engine::FramePacer::MaxFrameSeconds);
    // After the stall the schedule starts afresh instead of running frames back to back.
    const auto again = std::chrono::steady_clock::now();
    pacer.Wait(0.01);
    pacer.Wait(0.01);
    EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - again).count(), 0.0199);
}
