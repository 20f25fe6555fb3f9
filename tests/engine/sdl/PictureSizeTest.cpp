#include "engine/backend/sdl/TextureCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The size an SVG states is read from its root element in whole pixels, and anything else is left
// to drawing the picture (the answer 0 x 0).
TEST(StatedSvgSize, IsReadInWholePixelsFromTheRootElementOnly) {
    struct Case {
        std::string document;
        int width, height;
    };
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="540" height="960" viewBox="0 0 540 960">)", 540, 960},
        {R"(<?xml version="1.0"?><svg height='20px' width='10px'><rect width="3" height="4"/></svg>)", 10, 20},
        {R"(<svg stroke-width="3" width="7" height="8">)", 7, 8},
        {R"(<svg width="100%" height="50">)", 0, 0},
        {R"(<svg width="10.5" height="50">)", 0, 0},
        {R"(<svg viewBox="0 0 10 10"><rect width="3" height="4"/></svg>)", 0, 0},
        {R"(<svg width="12" height="99999999">)", 0, 0},
        {"no picture at all", 0, 0},
    };
    for (const Case& c : cases) {
        const Engine::Picture size = Engine::StatedSvgSize(c.document);
        EXPECT_EQ(size.width, c.width) << c.document;
        EXPECT_EQ(size.height, c.height) << c.document;
    }
}

} // namespace
