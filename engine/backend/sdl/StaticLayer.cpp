/*
 * Splits a frame's interface graphics between a layer that is composed once and those drawn on
 * their own, then tells whether the composed layer still fits. Choose compares the list with the
 * last frame's, index by index, and marks the graphics that are steady and in nobody's way. Holds
 * reads those marks, so it needs the same list that Choose was given.
 */
#include "engine/backend/sdl/StaticLayer.h"

#include <algorithm>

namespace Engine {
namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameRect(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The pixels a graphic can touch: its place, cut to its clip.
SDL_FRect Touched(const DrawOp& op) {
    SDL_FRect area = op.target;
    if (!op.clipped) return area;
    // With a target from x 10 to 110 and a clip from 50 to 80, left is 50 and right 80, so the
    // width is 30. Where the two don't meet, the width becomes 0, which Overlap counts as touching
    // nothing.
    const float left = std::max(area.x, static_cast<float>(op.clip.x));
    const float top = std::max(area.y, static_cast<float>(op.clip.y));
    const float right = std::min(area.x + area.w, static_cast<float>(op.clip.x + op.clip.w));
    const float bottom = std::min(area.y + area.h, static_cast<float>(op.clip.y + op.clip.h));
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

bool Overlap(const SDL_FRect& a, const SDL_FRect& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w &&
           a.y < b.y + b.h && b.y < a.y + a.h;
}

} // namespace

bool SameOp(const DrawOp& a, const DrawOp& b) {
    return a.texture == b.texture && SameRect(a.source, b.source) && SameRect(a.target, b.target) &&
           a.colour.r == b.colour.r && a.colour.g == b.colour.g && a.colour.b == b.colour.b &&
           a.colour.a == b.colour.a && a.blend == b.blend && a.clipped == b.clipped &&
           (!a.clipped || SameRect(a.clip, b.clip));
}

void StaticLayer::Choose(const std::vector<DrawOp>& ops, const SDL_FRect& world,
                         std::vector<std::uint8_t>& inLayer) {
    _sameFor.resize(ops.size(), 0);
    inLayer.assign(ops.size(), 0);
    _apart.clear();
    if (world.w > 0 && world.h > 0) _apart.push_back(world);
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const bool same = i < _previous.size() && SameOp(ops[i], _previous[i]);
        // An unchanging graphic counts 0 in its first frame and reaches 30 in its 31st; a
        // difference at its index starts it again from 0.
        _sameFor[i] = same ? std::min(_sameFor[i] + 1, StableFrames) : 0;
        const SDL_FRect touched = Touched(ops[i]);
        // Only earlier graphics are in _apart at this point; later ones are drawn above the layer
        // anyway.
        const bool clear = std::none_of(_apart.begin(), _apart.end(),
                                        [&](const SDL_FRect& other) { return Overlap(touched, other); });
        if (_sameFor[i] >= StableFrames && clear) {
            inLayer[i] = 1;
        } else {
            _apart.push_back(touched);
        }
    }
    _previous = ops;
}

bool StaticLayer::Holds(std::uint64_t background, const std::vector<DrawOp>& ops,
                        const std::vector<std::uint8_t>& inLayer) {
    bool same = _holds && background == _heldBackground;
    std::size_t held = 0;
    for (std::size_t i = 0; i < ops.size() && same; ++i) {
        if (!inLayer[i]) continue;
        same = held < _held.size() && SameOp(ops[i], _held[held]);
        ++held;
    }
    // The count catches a graphic that left the end: with A, B, C held and A, B chosen, each
    // comparison succeeds but 2 is not 3.
    if (same && held == _held.size()) return true;
    _held.clear();
    for (std::size_t i = 0; i < ops.size(); ++i)
        if (inLayer[i]) _held.push_back(ops[i]);
    _heldBackground = background;
    _holds = true;
    return false;
}

} // namespace Engine
