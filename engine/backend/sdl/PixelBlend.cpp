/*
 * Blends pictures and fills straight into 32-bit surfaces with the same rounding as SDL's software
 * drawing. BlendReady prepares a picture once; BlendPicture and BlendFill then clip, lock the
 * target and pass each row to a row step picked once for the processor. The scalar, SSE2 and AVX2
 * steps must agree on every colour, because the wider ones hand their leftover pixels to the
 * narrower. BlendsLikeSdl draws a test scene both ways and compares, which tells a caller whether
 * the two agree for a target format.
 */
#include "engine/backend/sdl/PixelBlend.h"

#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace Engine {
namespace {

// The pitch counts bytes and may exceed the row's pixels, so the offset is added to a byte pointer
// before the cast.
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
    // An opaque pixel keeps its colours whole; the product below would turn 255 into 255 x 255 >>
    // 8 = 254.
    if (a == 255) return s & 0x00ffffffu;
    Uint32 ready = (255 - a) << 24;
    // A channel of 200 at alpha 128 is stored as 200 x 128 >> 8 = 100, beside an inverse of 127.
    for (const int shift : {0, 8, 16}) ready |= ((((s >> shift) & 0xffu) * a) >> 8) << shift;
    return ready;
}

// A ready channel of 100 with inverse 127 over 60 gives 100 + (60 x 127 >> 8) = 129. The two terms
// come from alpha and 255 - alpha, so their sum stays within 255 and cannot carry into the next
// channel.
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

// The parts of a fill that do not depend on the target, worked out once by BlendFill so that a
// pixel costs one product a channel.
struct FillColour {
    Uint32 inverse = 0;
    Uint32 premultiplied[3] = {}; // blue, green, red

    [[nodiscard]] Uint32 Over(Uint32 d) const {
        Uint32 out = 0;
        for (int channel = 0; channel < 3; ++channel) {
            const auto shift = static_cast<unsigned>(8 * channel);
            // Colour 200 at alpha 128 over 60 gives 127 x 60 / 255 + 100 = 29 + 100 = 129; as both
            // terms round down, the sum never passes 255.
            out |= (Mul(inverse, (d >> shift) & 0xffu) + premultiplied[channel]) << shift;
        }
        return out;
    }
};

// Also finishes the rows of the wider steps, where count may be 0.
void BlendRowScalar(const Uint32* ready, Uint32* target, int count) {
    for (int x = 0; x < count; ++x) target[x] = BlendPixel(ready[x], target[x]);
}

void FillRowScalar(const FillColour& colour, Uint32* target, int count) {
    for (int x = 0; x < count; ++x) target[x] = colour.Over(target[x]);
}

#if defined(__SSE2__)
// Four pixels at a time. (d x inverse) >> 8 is the high half of (d << 8) x inverse.
void BlendRowSse2(const Uint32* ready, Uint32* target, int count) {
    int x = 0;
    const __m128i zero = _mm_setzero_si128();
    const __m128i clearInverse = _mm_set1_epi32(255);
    for (; x + 4 <= count; x += 4) {
        // Loaded unaligned, because clipping can start a row at any pixel.
        const __m128i r = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ready + x));
        const __m128i inverse = _mm_srli_epi32(r, 24);
        const __m128i clear = _mm_cmpeq_epi32(inverse, clearInverse);
        const int clearMask = _mm_movemask_epi8(clear);
        // Four fully transparent pixels leave the target unread and unwritten.
        if (clearMask == 0xffff) continue;
        // Four opaque pixels have an inverse of 0, so the ready values already are the result.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(inverse, zero)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), r);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + x));
        const __m128i rLow = _mm_unpacklo_epi8(r, zero), rHigh = _mm_unpackhi_epi8(r, zero);
        // Each pixel is now four words: blue, green, red, inverse. The selector 0xff copies word 3
        // over all four, so every channel meets its own pixel's inverse.
        const __m128i iLow = _mm_shufflehi_epi16(_mm_shufflelo_epi16(rLow, 0xff), 0xff);
        const __m128i iHigh = _mm_shufflehi_epi16(_mm_shufflelo_epi16(rHigh, 0xff), 0xff);
        // With zero as the low byte, d becomes d << 8: for 60 and inverse 127, 15360 x 127 =
        // 1950720, whose high half is 29, as in BlendPixel.
        const __m128i low = _mm_add_epi16(rLow, _mm_mulhi_epu16(_mm_unpacklo_epi8(zero, d), iLow));
        const __m128i high = _mm_add_epi16(rHigh, _mm_mulhi_epu16(_mm_unpackhi_epi8(zero, d), iHigh));
        // The unused top byte is not cleared here as it is in BlendPixel; only the colours are the
        // same.
        __m128i out = _mm_packus_epi16(low, high);
        // In a mixed group, pixels with an inverse of 255 get their target back whole, since the
        // product would darken 60 to 60 x 255 >> 8 = 59.
        if (clearMask != 0) out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), out);
    }
    BlendRowScalar(ready + x, target + x, count - x);
}

// p / 255 exactly for every product p of two bytes: (p + 1 + (p >> 8)) >> 8.
__m128i Div255(__m128i p) {
    // For p = 7620 this is (7620 + 1 + 29) >> 8 = 29, the same as 7620 / 255. The largest sum,
    // 65025 + 1 + 254 = 65280, still fits an unsigned 16-bit word.
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(p, _mm_set1_epi16(1)), _mm_srli_epi16(p, 8)), 8);
}

void FillRowSse2(const FillColour& colour, Uint32* target, int count) {
    int x = 0;
    const __m128i zero = _mm_setzero_si128();
    const __m128i inverse = _mm_set1_epi16(static_cast<short>(colour.inverse));
    const auto lane = [&](int channel) { return static_cast<short>(colour.premultiplied[channel]); };
    // The highest word is listed first, so from the low end each pixel reads blue, green, red, 0,
    // the order that unpacking gives.
    const __m128i added = _mm_set_epi16(0, lane(2), lane(1), lane(0), 0, lane(2), lane(1), lane(0));
    const __m128i colours = _mm_set1_epi32(0x00ffffff);
    for (; x + 4 <= count; x += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + x));
        // A product of two bytes is at most 65025, so its low 16 bits hold all of it.
        const __m128i low = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inverse)), added);
        const __m128i high = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inverse)), added);
        // The top byte went through the product as well; the mask sets it to 0, as
        // FillColour::Over leaves it.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), _mm_and_si128(_mm_packus_epi16(low, high), colours));
    }
    FillRowScalar(colour, target + x, count - x);
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// The target attribute compiles single functions for AVX2, so the rest of the program still runs
// on processors without it; these functions may be called only after the check in Steps.
#define IDLE_HAS_AVX2 1
// Eight pixels at a time where the processor has AVX2 (whose byte and word steps work within each
// half, so the pixels come out in order as with four); the inverses are spread with one shuffle.
__attribute__((target("avx2"))) void BlendRowAvx2(const Uint32* ready, Uint32* target, int count) {
    int x = 0;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i clearInverse = _mm256_set1_epi32(255);
    // Bytes 3 and 7 of each half are the inverses of its first two pixels. Each is copied to the
    // low byte of four words, and an index of -1 writes a zero above it.
    const __m256i spreadLow = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1, //
                                               3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
    // Adding 8 to the real indices and 0 to the -1 entries turns 3 and 7 into 11 and 15, the
    // inverses of the third and fourth pixels of each half.
    const __m256i spreadHigh = _mm256_add_epi8(spreadLow, _mm256_setr_epi8(8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8,
                                                                         0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0,
                                                                         8, 0));
    for (; x + 8 <= count; x += 8) {
        const __m256i r = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ready + x));
        const __m256i inverse = _mm256_srli_epi32(r, 24);
        const __m256i clear = _mm256_cmpeq_epi32(inverse, clearInverse);
        const int clearMask = _mm256_movemask_epi8(clear);
        // The mask has 32 bits here, so all bits set reads as -1 and not as 0xffff.
        if (clearMask == -1) continue;
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(inverse, zero)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + x), r);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(target + x));
        const __m256i low = _mm256_add_epi16(
            _mm256_unpacklo_epi8(r, zero),
            _mm256_mulhi_epu16(_mm256_unpacklo_epi8(zero, d), _mm256_shuffle_epi8(r, spreadLow)));
        const __m256i high = _mm256_add_epi16(
            _mm256_unpackhi_epi8(r, zero),
            _mm256_mulhi_epu16(_mm256_unpackhi_epi8(zero, d), _mm256_shuffle_epi8(r, spreadHigh)));
        __m256i out = _mm256_packus_epi16(low, high);
        // Takes d where clear is set, the same choice that the SSE2 step makes with and, andnot
        // and or.
        if (clearMask != 0) out = _mm256_blendv_epi8(out, d, clear);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + x), out);
    }
    // Up to seven pixels remain: a row of 15 goes as 8 here, 4 in SSE2 and 3 in the scalar step.
    BlendRowSse2(ready + x, target + x, count - x);
}

__attribute__((target("avx2"))) void FillRowAvx2(const FillColour& colour, Uint32* target, int count) {
    int x = 0;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i one = _mm256_set1_epi16(1);
    const __m256i inverse = _mm256_set1_epi16(static_cast<short>(colour.inverse));
    const auto lane = [&](int channel) { return static_cast<short>(colour.premultiplied[channel]); };
    // This form lists the lowest word first, so the channels stand in the opposite order to the
    // SSE2 step's list.
    const __m256i added = _mm256_setr_epi16(lane(0), lane(1), lane(2), 0, lane(0), lane(1), lane(2), 0, lane(0),
                                            lane(1), lane(2), 0, lane(0), lane(1), lane(2), 0);
    const __m256i colours = _mm256_set1_epi32(0x00ffffff);
    for (; x + 8 <= count; x += 8) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(target + x));
        const __m256i pLow = _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), inverse);
        const __m256i pHigh = _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), inverse);
        // p / 255 as in Div255
        const __m256i qLow =
            _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(pLow, one), _mm256_srli_epi16(pLow, 8)), 8);
        const __m256i qHigh =
            _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(pHigh, one), _mm256_srli_epi16(pHigh, 8)), 8);
        const __m256i out = _mm256_packus_epi16(_mm256_add_epi16(qLow, added), _mm256_add_epi16(qHigh, added));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + x), _mm256_and_si256(out, colours));
    }
    FillRowSse2(colour, target + x, count - x);
}
#endif
#endif

using BlendRow = void (*)(const Uint32*, Uint32*, int);
using FillRow = void (*)(const FillColour&, Uint32*, int);

// The scalar steps are the defaults and stay in use where SSE2 is not compiled in.
struct RowSteps {
    BlendRow blend = BlendRowScalar;
    FillRow fill = FillRowScalar;
};

// The widest steps this processor runs.
const RowSteps& Steps() {
    // The processor is asked once, on the first call; later calls, one for each row, only read the
    // result.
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
    // If the lock fails, nothing is drawn and the caller is not told; no unlock may follow either.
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
            // The pixel's number is scattered over the colour bits by wrapping multiplication. The
            // same seed gives the same pixels, so two targets can start out equal.
            const auto step = static_cast<Uint32>(y * width + x) * 2654435761u + seed;
            row[x] = (static_cast<Uint32>(x & 0xff) << 24) | ((step >> 8) & 0xffffffu);
        }
    }
    return surface;
}

// Whether two targets show the same colours (their unused bytes aside).
bool SameColours(const SDL_Surface& a, const SDL_Surface& b) {
    // Takes the size from a, so b must be at least as large.
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            if (((Row(a, y)[x] ^ Row(b, y)[x]) & 0x00ffffffu) != 0) return false;
    return true;
}

} // namespace

bool BlendTarget(const SDL_Surface& surface) {
    // The row steps expect blue in the lowest byte and leave varying values in the top one, so a
    // target whose top byte is alpha does not qualify.
    const SDL_PixelFormat& f = *surface.format;
    return f.BytesPerPixel == 4 && f.Rmask == 0x00ff0000u && f.Gmask == 0x0000ff00u && f.Bmask == 0x000000ffu &&
           f.Amask == 0;
}

void BlendPicture(const SDL_Surface& ready, SDL_Rect source, SDL_Surface& target, SDL_Point at,
                  const SDL_Rect& clip) {
    // Cut to the picture, then to the clip inside the target, moving the source with the place.
    if (source.x < 0) source.w += source.x, at.x -= source.x, source.x = 0;
    // A source.y of -3 with 10 rows placed at 20 becomes 7 rows from 0 placed at 23; source.y must
    // be used twice before it is zeroed.
    if (source.y < 0) source.h += source.y, at.y -= source.y, source.y = 0;
    source.w = SDL_min(source.w, ready.w - source.x);
    source.h = SDL_min(source.h, ready.h - source.y);
    const SDL_Rect bounds{0, 0, target.w, target.h};
    SDL_Rect cut;
    // The clip may reach past the target, so it is cut to the bounds first; otherwise rows could
    // be written outside the pixels.
    if (!SDL_IntersectRect(&clip, &bounds, &cut)) return;
    // A place at x = 5 under a cut starting at 8 loses 3 columns, and the source moves on by 3 so
    // that the visible part does not shift.
    if (cut.x > at.x) source.w -= cut.x - at.x, source.x += cut.x - at.x, at.x = cut.x;
    if (cut.y > at.y) source.h -= cut.y - at.y, source.y += cut.y - at.y, at.y = cut.y;
    source.w = SDL_min(source.w, cut.x + cut.w - at.x);
    source.h = SDL_min(source.h, cut.y + cut.h - at.y);
    // The cuts above may leave a width or height below zero, so this one test covers them all.
    if (source.w <= 0 || source.h <= 0) return;
    // Formats are not checked here: the picture must come from BlendReady and the target must
    // satisfy BlendTarget.
    Locked(target, [&] {
        for (int y = 0; y < source.h; ++y)
            Steps().blend(Row(ready, source.y + y) + source.x, Row(target, at.y + y) + at.x, source.w);
    });
}

void BlendFill(SDL_Surface& target, SDL_Rect rect, SDL_Color colour, const SDL_Rect& clip) {
    const SDL_Rect bounds{0, 0, target.w, target.h};
    SDL_Rect cut;
    // From here on rect is the visible part of the fill, and an empty one ends the call before any
    // locking.
    if (!SDL_IntersectRect(&clip, &bounds, &cut) || !SDL_IntersectRect(&rect, &cut, &rect)) return;
    FillColour fill;
    fill.inverse = 255u - colour.a;
    // Stored blue first, because Over shifts channel 0 into the lowest byte.
    fill.premultiplied[0] = Mul(colour.b, colour.a);
    fill.premultiplied[1] = Mul(colour.g, colour.a);
    fill.premultiplied[2] = Mul(colour.r, colour.a);
    Locked(target, [&] {
        for (int y = rect.y; y < rect.y + rect.h; ++y) Steps().fill(fill, Row(target, y) + rect.x, rect.w);
    });
}

void CopyRows(const SDL_Surface& from, SDL_Surface& to) {
    // Surfaces that differ in size or format leave the target as it was.
    if (from.w != to.w || from.h != to.h || from.format->format != to.format->format) return;
    const auto bytes = static_cast<std::size_t>(from.w) * from.format->BytesPerPixel;
    Locked(to, [&] {
        // Equal pitches allow one copy, padding included. Otherwise only each row's pixels are
        // copied, as the paddings differ in length.
        if (from.pitch == to.pitch) {
            std::memcpy(to.pixels, from.pixels, static_cast<std::size_t>(from.pitch) * static_cast<std::size_t>(from.h));
            return;
        }
        for (int y = 0; y < from.h; ++y)
            std::memcpy(static_cast<Uint8*>(to.pixels) + y * to.pitch,
                        static_cast<const Uint8*>(from.pixels) + y * from.pitch, bytes);
    });
}

// The result is a new surface that the caller must free. It is still labelled ARGB8888 though its
// top byte holds the inverse alpha, so it is meant for BlendPicture and not for SDL's own blits.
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

// The upper half compares picture blending, the lower half fills. A failed allocation or an
// unsuitable format also returns false, so false means that a match was not shown.
bool BlendsLikeSdl(Uint32 format) {
    constexpr int Width = 259; // a column for each alpha, and a few not in a whole step
    constexpr int Height = 6;
    SurfacePtr picture = Pattern(SDL_PIXELFORMAT_ARGB8888, Width, Height, 17);
    SurfacePtr ready(picture ? BlendReady(*picture) : nullptr);
    // Both targets start from the same seed, so a difference at the end can only come from the
    // drawing.
    SurfacePtr ours = Pattern(format, Width, 2 * Height, 91);
    SurfacePtr sdls = Pattern(format, Width, 2 * Height, 91);
    if (!ready || !ours || !sdls || !BlendTarget(*ours)) return false;
    // The order of declaration matters: destruction runs backwards, so the texture goes before its
    // renderer and the renderer before the surface it draws on.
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
    // SDL may queue drawing commands, so they must be carried out before the pixels of sdls are
    // read.
    SDL_RenderFlush(renderer.get());
    return SameColours(*ours, *sdls);
}

} // namespace Engine
