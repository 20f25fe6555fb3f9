#include "engine/Graphic.h"

#include <algorithm>

namespace Engine {

void Graphic::SetAlpha(float alpha) {
    Color color = GetColor();
    color.a = alpha;
    SetColor(color);
}

void Image::SetFillAmount(float amount) {
    fields.fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

} // namespace Engine
