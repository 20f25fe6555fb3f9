#include "engine/backend/sdl/PixelBlend.h"

#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace Engine {
namespace {

Uint32* Row(SDL_Surface& surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
}

const Uint32* Row(const SDL_Surface& surface, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
}

// SDL's per-pixel alpha blit gives each colour (s x a >> 8) + (d x (255 - a) >> 8), keeps the
// target where a is 0 and copies the picture where a is 255. A blend-ready pixel holds the first
// term of each colour and 255 - a, so blending it is one product a colour:
// ready + (d x inverse >> 8), the target kept where the inverse is 255.
Uint32 ReadyPixel(Uint32 s) {
    const Uint32 a = s >> 24;
    if (a == 255) return s & 0x00ffffffu;
    Uint32 ready = (255 - a) << 24;
    for (const int shift : {0, 8, 16}) ready |= ((((s >> shift) & 0xffu) * a) >> 8) << shift;
    return ready;
}

Uint32 BlendPixel(Uint32 ready, Uint32 d) {
    const Uint32 inverse = ready >> 24;
    if (inverse == 255) return d;
    Uint32 out = 0;
    for (const int shift : {0, 8, 16})
        out |= (((ready >> shift) & 0xffu) + ((((d >> shift) & 0xffu) * inverse) >> 8)) << shift;
    return out;
}

// SDL's blended fill gives each colour (255 - a) d / 255 + c a / 255, rounded down in both terms,
// and 0 in the unused byte.
Uint32 Mul(Uint32 x, Uint32 y) {
    return x * y / 255;
}

struct FillColour {
    Uint32 inverse = 0;
    Uint32 premultiplied[3] = {}; // blue, green, red

    [[nodiscard]] Uint32 Over(Uint32 d) const {
        Uint32 out = 0;
        for (int channel = 0; channel < 3; ++channel) {
            const auto shift = static_cast<unsigned>(8 * channel);
            out |= (Mul(inverse, (d >> shift) & 0xffu) + premultiplied[channel]) << shift;
        }
        return out;
    }
};

void BlendRowScalar(const Uint32* ready, Uint32* target, int count) {
    for (int x = 0; x < count; ++x) target[x] = BlendPixel(ready[x], target[x]);
}

void FillRowScalar(const FillColour& colour, Uint32* target, int count) {
    for (int x = 0; x < count; ++x) target[x] = colour.Over(target[x]);
}

#if defined(__SSE2__)
// The same four pixels at a time; the vector code of both widths has one shape.
#define IDLE_BLEND_ROW(Vec, width, load, store, set1_32, set1_16, zero, cmpeq32, srli32, movemask, full,   \
                       unpacklo8, unpackhi8, shufflelo16, shufflehi16, mullo16, srli16, add16, packus16,     \
                       and_, andnot_, or_)                                                                   \
    int x = 0;                                                                                               \
    const Vec z = zero();                                                                                    \
    const Vec all = set1_32(255);                                                                            \
    for (; x + (width) <= count; x += (width)) {                                                             \
        const Vec r = load(reinterpret_cast<const Vec*>(ready + x));                                         \
        const Vec inverse = srli32(r, 24);                                                                   \
        const Vec clear = cmpeq32(inverse, all);                                                             \
        if (movemask(clear) == (full)) continue;                                                             \
        if (movemask(cmpeq32(inverse, z)) == (full)) {                                                       \
            store(reinterpret_cast<Vec*>(target + x), r);                                                    \
            continue;                                                                                        \
        }                                                                                                    \
        const Vec d = load(reinterpret_cast<const Vec*>(target + x));                                        \
        const Vec rLow = unpacklo8(r, z), rHigh = unpackhi8(r, z);                                           \
        const Vec iLow = shufflehi16(shufflelo16(rLow, 0xff), 0xff);                                         \
        const Vec iHigh = shufflehi16(shufflelo16(rHigh, 0xff), 0xff);                                       \
        const Vec low = add16(rLow, srli16(mullo16(unpacklo8(d, z), iLow), 8));                              \
        const Vec high = add16(rHigh, srli16(mullo16(unpackhi8(d, z), iHigh), 8));                           \
        const Vec out = packus16(low, high);                                                                 \
        store(reinterpret_cast<Vec*>(target + x), or_(and_(clear, d), andnot_(clear, out)));                 \
    }                                                                                                        \
    BlendRowScalar(ready + x, target + x, count - x);

#define IDLE_FILL_ROW(Vec, width, load, store, set_16, set1_16, set1_32, zero, unpacklo8, unpackhi8,        \
                      mullo16, srli16, add16, packus16, and_)                                                \
    int x = 0;                                                                                               \
    const Vec z = zero();                                                                                    \
    const Vec inverse = set1_16(static_cast<short>(colour.inverse));                                         \
    const auto lane = [&](int channel) { return static_cast<short>(colour.premultiplied[channel]); };       \
    const Vec added = set_16;                                                                                \
    const Vec one = set1_16(1);                                                                              \
    const Vec colours = set1_32(0x00ffffff);                                                                 \
    for (; x + (width) <= count; x += (width)) {                                                             \
        const Vec d = load(reinterpret_cast<const Vec*>(target + x));                                        \
        const Vec pLow = mullo16(unpacklo8(d, z), inverse), pHigh = mullo16(unpackhi8(d, z), inverse);       \
        /* p / 255 exactly for every product of two bytes: (p + 1 + (p >> 8)) >> 8 */                        \
        const Vec qLow = srli16(add16(add16(pLow, one), srli16(pLow, 8)), 8);                                \
        const Vec qHigh = srli16(add16(add16(pHigh, one), srli16(pHigh, 8)), 8);                             \
        const Vec out = packus16(add16(qLow, added), add16(qHigh, added));                                   \
        store(reinterpret_cast<Vec*>(target + x), and_(out, colours));                                       \
    }                                                                                                        \
    FillRowScalar(colour, target + x, count - x);

void BlendRowSse2(const Uint32* ready, Uint32* target, int count) {
    IDLE_BLEND_ROW(__m128i, 4, _mm_loadu_si128, _mm_storeu_si128, _mm_set1_epi32, _mm_set1_epi16,
                   _mm_setzero_si128, _mm_cmpeq_epi32, _mm_srli_epi32, _mm_movemask_epi8, 0xffff,
                   _mm_unpacklo_epi8, _mm_unpackhi_epi8, _mm_shufflelo_epi16, _mm_shufflehi_epi16,
                   _mm_mullo_epi16, _mm_srli_epi16, _mm_add_epi16, _mm_packus_epi16, _mm_and_si128,
                   _mm_andnot_si128, _mm_or_si128)
}

void FillRowSse2(const FillColour& colour, Uint32* target, int count) {
    IDLE_FILL_ROW(__m128i, 4, _mm_loadu_si128, _mm_storeu_si128,
                  _mm_set_epi16(0, lane(2), lane(1), lane(0), 0, lane(2), lane(1), lane(0)), _mm_set1_epi16,
                  _mm_set1_epi32, _mm_setzero_si128, _mm_unpacklo_epi8, _mm_unpackhi_epi8, _mm_mullo_epi16,
                  _mm_srli_epi16, _mm_add_epi16, _mm_packus_epi16, _mm_and_si128)
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define IDLE_HAS_AVX2 1
// Eight pixels at a time where the processor has AVX2 (its byte and word steps work within each
// half, so the pixels come out in order as with four).
__attribute__((target("avx2"))) void BlendRowAvx2(const Uint32* ready, Uint32* target, int count) {
    IDLE_BLEND_ROW(__m256i, 8, _mm256_loadu_si256, _mm256_storeu_si256, _mm256_set1_epi32, _mm256_set1_epi16,
                   _mm256_setzero_si256, _mm256_cmpeq_epi32, _mm256_srli_epi32, _mm256_movemask_epi8,
                   static_cast<int>(0xffffffffu), _mm256_unpacklo_epi8, _mm256_unpackhi_epi8,
                   _mm256_shufflelo_epi16, _mm256_shufflehi_epi16, _mm256_mullo_epi16, _mm256_srli_epi16,
                   _mm256_add_epi16, _mm256_packus_epi16, _mm256_and_si256, _mm256_andnot_si256, _mm256_or_si256)
}

__attribute__((target("avx2"))) void FillRowAvx2(const FillColour& colour, Uint32* target, int count) {
    IDLE_FILL_ROW(__m256i, 8, _mm256_loadu_si256, _mm256_storeu_si256,
                  _mm256_set_epi16(0, lane(2), lane(1), lane(0), 0, lane(2), lane(1), lane(0), 0, lane(2),
                                   lane(1), lane(0), 0, lane(2), lane(1), lane(0)),
                  _mm256_set1_epi16, _mm256_set1_epi32, _mm256_setzero_si256, _mm256_unpacklo_epi8,
                  _mm256_unpackhi_epi8, _mm256_mullo_epi16, _mm256_srli_epi16, _mm256_add_epi16,
                  _mm256_packus_epi16, _mm256_and_si256)
}
#endif
#endif

using BlendRow = void (*)(const Uint32*, Uint32*, int);
using FillRow = void (*)(const FillColour&, Uint32*, int);

struct RowSteps {
    BlendRow blend = BlendRowScalar;
    FillRow fill = FillRowScalar;
};

// The widest steps this processor runs.
const RowSteps& Steps() {
    static const RowSteps steps = [] {
        RowSteps chosen;
#if defined(__SSE2__)
        chosen = {BlendRowSse2, FillRowSse2};
#if defined(IDLE_HAS_AVX2)
        if (__builtin_cpu_supports("avx2")) chosen = {BlendRowAvx2, FillRowAvx2};
#endif
#endif
        return chosen;
    }();
    return steps;
}

// Runs a drawing on a surface's pixels, locked while drawn when the surface needs it.
template <class Draw>
void Locked(SDL_Surface& surface, Draw draw) {
    const bool lock = SDL_MUSTLOCK(&surface);
    if (lock && SDL_LockSurface(&surface) != 0) return;
    draw();
    if (lock) SDL_UnlockSurface(&surface);
}

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

struct FreeRenderer {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

struct FreeTexture {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

// A pattern that takes each byte through many values: every alpha along a row.
SurfacePtr Pattern(Uint32 format, int width, int height, Uint32 seed) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    if (!surface) return nullptr;
    for (int y = 0; y < height; ++y) {
        Uint32* row = Row(*surface, y);
        for (int x = 0; x < width; ++x) {
            const auto step = static_cast<Uint32>(y * width + x) * 2654435761u + seed;
            row[x] = (static_cast<Uint32>(x & 0xff) << 24) | ((step >> 8) & 0xffffffu);
        }
    }
    return surface;
}

// Whether two targets show the same colours (their unused bytes aside).
bool SameColours(const SDL_Surface& a, const SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            if (((Row(a, y)[x] ^ Row(b, y)[x]) & 0x00ffffffu) != 0) return false;
    return true;
}

} // namespace

bool BlendTarget(const SDL_Surface& surface) {
    const SDL_PixelFormat& f = *surface.format;
    return f.BytesPerPixel == 4 && f.Rmask == 0x00ff0000u && f.Gmask == 0x0000ff00u && f.Bmask == 0x000000ffu &&
           f.Amask == 0;
}

void BlendPicture(const SDL_Surface& ready, SDL_Rect source, SDL_Surface& target, SDL_Point at,
                  const SDL_Rect& clip) {
    // Cut to the picture, then to the clip inside the target, moving the source with the place.
    if (source.x < 0) source.w += source.x, at.x -= source.x, source.x = 0;
    if (source.y < 0) source.h += source.y, at.y -= source.y, source.y = 0;
    source.w = SDL_min(source.w, ready.w - source.x);
    source.h = SDL_min(source.h, ready.h - source.y);
    const SDL_Rect bounds{0, 0, target.w, target.h};
    SDL_Rect cut;
    if (!SDL_IntersectRect(&clip, &bounds, &cut)) return;
    if (cut.x > at.x) source.w -= cut.x - at.x, source.x += cut.x - at.x, at.x = cut.x;
    if (cut.y > at.y) source.h -= cut.y - at.y, source.y += cut.y - at.y, at.y = cut.y;
    source.w = SDL_min(source.w, cut.x + cut.w - at.x);
    source.h = SDL_min(source.h, cut.y + cut.h - at.y);
    if (source.w <= 0 || source.h <= 0) return;
    Locked(target, [&] {
        for (int y = 0; y < source.h; ++y)
            Steps().blend(Row(ready, source.y + y) + source.x, Row(target, at.y + y) + at.x, source.w);
    });
}

void BlendFill(SDL_Surface& target, SDL_Rect rect, SDL_Color colour, const SDL_Rect& clip) {
    const SDL_Rect bounds{0, 0, target.w, target.h};
    SDL_Rect cut;
    if (!SDL_IntersectRect(&clip, &bounds, &cut) || !SDL_IntersectRect(&rect, &cut, &rect)) return;
    FillColour fill;
    fill.inverse = 255u - colour.a;
    fill.premultiplied[0] = Mul(colour.b, colour.a);
    fill.premultiplied[1] = Mul(colour.g, colour.a);
    fill.premultiplied[2] = Mul(colour.r, colour.a);
    Locked(target, [&] {
        for (int y = rect.y; y < rect.y + rect.h; ++y) Steps().fill(fill, Row(target, y) + rect.x, rect.w);
    });
}

SDL_Surface* BlendReady(const SDL_Surface& picture) {
    if (picture.format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    SDL_Surface* ready = SDL_CreateRGBSurfaceWithFormat(0, picture.w, picture.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!ready) return nullptr;
    for (int y = 0; y < picture.h; ++y) {
        const Uint32* from = Row(picture, y);
        Uint32* to = Row(*ready, y);
        for (int x = 0; x < picture.w; ++x) to[x] = ReadyPixel(from[x]);
    }
    return ready;
}

bool BlendsLikeSdl(Uint32 format) {
    constexpr int Width = 259; // a column for each alpha, and a few not in a whole step
    constexpr int Height = 6;
    SurfacePtr picture = Pattern(SDL_PIXELFORMAT_ARGB8888, Width, Height, 17);
    SurfacePtr ready(picture ? BlendReady(*picture) : nullptr);
    SurfacePtr ours = Pattern(format, Width, 2 * Height, 91);
    SurfacePtr sdls = Pattern(format, Width, 2 * Height, 91);
    if (!ready || !ours || !sdls || !BlendTarget(*ours)) return false;
    std::unique_ptr<SDL_Renderer, FreeRenderer> renderer(SDL_CreateSoftwareRenderer(sdls.get()));
    if (!renderer) return false;
    std::unique_ptr<SDL_Texture, FreeTexture> texture(SDL_CreateTextureFromSurface(renderer.get(), picture.get()));
    if (!texture) return false;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    const SDL_Rect whole{0, 0, Width, 2 * Height};
    const SDL_Rect top{0, 0, Width, Height};
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &top);
    BlendPicture(*ready, top, *ours, {0, 0}, whole);
    // Fills below, one row each, in colours and alphas that reach the ends of the range.
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    const SDL_Color fills[] = {{255, 0, 128, 1}, {0, 255, 7, 77}, {200, 100, 50, 128},
                               {255, 255, 255, 204}, {1, 2, 3, 254}, {90, 180, 250, 140}};
    for (int i = 0; i < Height; ++i) {
        const SDL_Color c = fills[i];
        const SDL_Rect row{0, Height + i, Width, 1};
        SDL_SetRenderDrawColor(renderer.get(), c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer.get(), &row);
        BlendFill(*ours, row, c, whole);
    }
    SDL_RenderFlush(renderer.get());
    return SameColours(*ours, *sdls);
}

} // namespace Engine
