#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/TextLayout.h"

#include <cstdint>
#include <string>

namespace Engine {

// A picture by its resource path under content/ (for example "Sprites/Logo.png").
struct Sprite {
    std::string path;

    [[nodiscard]] bool IsSet() const { return !path.empty(); }
    bool operator==(const Sprite&) const = default;
};

// Something drawn in an interface rectangle, with a colour and a hit-test flag.
class Graphic : public Component {
public:
    [[nodiscard]] virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
    // Whether presses hit this graphic (and so do not reach the play field below).
    [[nodiscard]] virtual bool RaycastTarget() const = 0;
    // Replaces the alpha and keeps red, green and blue.
    void SetAlpha(float alpha);
};

// A sprite drawn over its rectangle, tinted by a colour and filled to a fraction (left to right).
class Image final : public Graphic {
public:
    struct Fields {
        Sprite sprite;
        Color color;
        float fillAmount = 1;
        bool raycastTarget = true;
    };
    Fields fields;

    [[nodiscard]] Color GetColor() const override { return fields.color; }
    void SetColor(Color color) override { fields.color = color; }
    [[nodiscard]] bool RaycastTarget() const override { return fields.raycastTarget; }
    [[nodiscard]] const Sprite& GetSprite() const { return fields.sprite; }
    void SetSprite(Sprite sprite) { fields.sprite = std::move(sprite); }
    [[nodiscard]] float FillAmount() const { return fields.fillAmount; }
    // Sets the filled fraction, kept between 0 and 1.
    void SetFillAmount(float amount);
};

// Where a text label places its text inside its rectangle.
enum class TextAlignment : std::uint8_t {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

// A line or block of UTF-8 text drawn in its rectangle, wrapped at word boundaries within its
// width; with fitToRect it shrinks to fit the rectangle, down to minFontSize, and a text that
// still does not fit ends with "…". Without fitToRect a text taller than the rectangle overflows.
class TextLabel final : public Graphic {
public:
    struct Fields {
        std::string text;
        float fontSize = 36;
        Color color;
        TextAlignment alignment = TextAlignment::Center;
        std::string font; // resource path of the font; empty for the default font
        bool raycastTarget = true;
        bool wrap = true;
        bool fitToRect = false;
        float minFontSize = 12;
    };
    Fields fields;

    // The layout box of this label in a rectangle of width x height pixels at a canvas scale.
    [[nodiscard]] TextBox BoxOf(float width, float height, float pixelsPerUnit) const;
    // The lines and size this label shows in its rectangle, as the running backend measures them.
    [[nodiscard]] TextLayout Layout() const;

    [[nodiscard]] const std::string& Text() const { return fields.text; }
    void SetText(std::string text) { fields.text = std::move(text); }
    [[nodiscard]] Color GetColor() const override { return fields.color; }
    void SetColor(Color color) override { fields.color = color; }
    [[nodiscard]] bool RaycastTarget() const override { return fields.raycastTarget; }
};

} // namespace Engine
