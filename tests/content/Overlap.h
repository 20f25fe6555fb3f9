#pragma once

#include "engine/Math.h"

// Whether two rectangles share more than an edge (within rounding).
inline bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    constexpr float e = 0.01f;
    return a.x + e < b.x + b.width && b.x + e < a.x + a.width && a.y + e < b.y + b.height &&
           b.y + e < a.y + a.height;
}
