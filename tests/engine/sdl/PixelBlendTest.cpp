#include "engine/backend/sdl/PixelBlend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <random>

namespace {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// Random pixels, with runs of fully transparent and fully opaque ones as pictures have.
Surface Noise(int width, int height, Uint32 format, unsigned seed) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            auto pixel = static_cast<Uint32>(random());
            if (x % 9 < 2) pixel &= 0x00ffffffu; // transparent
            if (x % 9 == 4) pixel |= 0xff000000u; // opaque
            row[x] = pixel;
        }
    }
    return surface;
}

Surface Copy(const SDL_Surface& surface) {
    return Surface(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&surface), surface.format->format, 0));
}

// Whether two window surfaces show the same colours (their unused bytes aside).
bool Same(const SDL_Surface& a, const SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            const auto at = [&](const SDL_Surface& s) {
                return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch)[x];
            };
            if (((at(a) ^ at(b)) & 0x00ffffffu) != 0) return false;
        }
    return true;
}

class PixelBlendTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Engine::BlendsLikeSdl(SDL_PIXELFORMAT_RGB888))
            GTEST_SKIP() << "this SDL blends otherwise; the renderer blends";
    }
};

struct Placement {
    SDL_Point at;
    SDL_Rect source;
    SDL_Rect clip;
};

// A picture blended at places cut by the target's edges, the picture's and the clip gives what
// SDL_BlitSurface gives there.
TEST_F(PixelBlendTest, APictureIsBlendedAndCutAsSdlBlitsIt) {
    const Surface picture = Noise(37, 23, SDL_PIXELFORMAT_ARGB8888, 1);
    const Surface ready(Engine::BlendReady(*picture));
    const Surface target = Noise(64, 40, SDL_PIXELFORMAT_RGB888, 2);
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
    const SDL_Rect all{0, 0, 64, 40};
    const Placement placements[] = {
        {{10, 5}, {0, 0, 37, 23}, all},       // inside
        {{-7, -3}, {0, 0, 37, 23}, all},      // over the upper left edges
        {{59, 38}, {0, 0, 37, 23}, all},      // over the lower right edges
        {{3, 4}, {-4, 3, 47, 30}, all},       // a source larger than the picture
        {{0, 0}, {5, 2, 30, 20}, {12, 4, 21, 9}}, // a part, in a clip
        {{20, 10}, {0, 0, 37, 23}, {0, 0, 5, 5}}, // a clip it misses
    };
    for (const Placement& p : placements) {
        const Surface ours = Copy(*target);
        const Surface sdls = Copy(*target);
        Engine::BlendPicture(*ready, p.source, *ours, p.at, p.clip);
        SDL_SetClipRect(sdls.get(), &p.clip);
        SDL_Rect source = p.source;
        SDL_Rect place{p.at.x, p.at.y, 0, 0};
        SDL_BlitSurface(picture.get(), &source, sdls.get(), &place);
        EXPECT_TRUE(Same(*ours, *sdls)) << "at " << p.at.x << "," << p.at.y;
    }
}

// A blended fill gives what the software renderer's fill gives, in its clip.
TEST_F(PixelBlendTest, AFillIsBlendedAndCutAsTheRendererFills) {
    const Surface target = Noise(64, 40, SDL_PIXELFORMAT_RGB888, 3);
    struct Case {
        SDL_Rect rect;
        SDL_Color colour;
        SDL_Rect clip;
    };
    const Case cases[] = {
        {{5, 5, 30, 20}, {255, 128, 0, 204}, {0, 0, 64, 40}},
        {{-10, 30, 100, 20}, {1, 250, 77, 1}, {0, 0, 64, 40}},
        {{0, 0, 64, 40}, {255, 255, 255, 254}, {7, 9, 13, 5}},
    };
    for (const Case& c : cases) {
        const Surface ours = Copy(*target);
        const Surface sdls = Copy(*target);
        Engine::BlendFill(*ours, c.rect, c.colour, c.clip);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdls.get());
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_RenderSetClipRect(renderer, &c.clip);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
        SDL_RenderFillRect(renderer, &c.rect);
        SDL_RenderFlush(renderer);
        SDL_DestroyRenderer(renderer);
        EXPECT_TRUE(Same(*ours, *sdls)) << "alpha " << int(c.colour.a);
    }
}

} // namespace
