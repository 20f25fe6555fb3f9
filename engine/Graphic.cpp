/*
 * Holds the shared steps behind drawn elements: changing the alpha through the virtual colour
 * accessors, clamping an image's fill, and turning a label's settings and world rectangle into the
 * pixel box that the text layout works from.
 */
#include "engine/Graphic.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Graphic::SetAlpha(float alpha) {
    Color color = GetColor();
    color.a = alpha;
    SetColor(color);
}

void Image::SetFillAmount(float amount) {
    fields.fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

TextBox TextLabel::BoxOf(float width, float height, float pixelsPerUnit) const {
    TextBox box;
    // Width and height round down so the box never exceeds the rectangle, while font sizes round
    // to the nearest pixel: size 36 at scale 1.3 is 46.8 and becomes 47.
    box.width = std::floor(width);
    box.height = std::floor(height);
    box.pixelSize = static_cast<int>(std::lround(fields.fontSize * pixelsPerUnit));
    box.minPixelSize = static_cast<int>(std::lround(fields.minFontSize * pixelsPerUnit));
    box.wrap = fields.wrap;
    box.fit = fields.fitToRect;
    return box;
}

TextLayout TextLabel::Layout() const {
    const RectTransform* rect = GetGameObject().GetRectTransform();
    // Checked before Application::Current() is used; with no rectangle or no application the
    // layout is empty.
    if (!rect || !Application::Exists()) return {};
    const Rect area = rect->WorldRect();
    const TextBox box = BoxOf(area.width, area.height, rect->PixelsPerUnit());
    return LayOutText(fields.text, fields.font, box, Application::Current().GetBackend().TextMetrics());
}

} // namespace Engine
