#include "engine/Canvas.h"

#include "engine/Screen.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Canvas::ScaleFactor() const {
    const Vector2 reference = fields.referenceResolution;
    if (reference.x <= 0 || reference.y <= 0) return 1;
    // Blend in log space so that halving one side and doubling the other balance out.
    const float logWidth = std::log2(static_cast<float>(Screen::Width()) / reference.x);
    const float logHeight = std::log2(static_cast<float>(Screen::Height()) / reference.y);
    return std::exp2(Lerp(logWidth, logHeight, std::clamp(fields.matchWidthOrHeight, 0.0f, 1.0f)));
}

Vector2 Canvas::SizeInUnits() const {
    const float scale = ScaleFactor();
    return {static_cast<float>(Screen::Width()) / scale, static_cast<float>(Screen::Height()) / scale};
}

void CanvasGroup::SetAlpha(float alpha) {
    fields.alpha = std::clamp(alpha, 0.0f, 1.0f);
}

} // namespace Engine
