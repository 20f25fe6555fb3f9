#pragma once

#include "engine/Component.h"
#include "engine/EnabledRegistry.h"
#include "engine/Graphic.h"
#include "engine/Math.h"

namespace Engine {

// An orthographic camera looking along +z at the x-y plane: the screen
// shows 2 × orthographicSize world units in height, centred on the camera's position, with the
// screen's aspect ratio. Rotation of the camera is not taken into account.
class Camera final : public Component {
public:
    struct Fields {
        float orthographicSize = 5;
        Color background{0, 0, 0, 1};
        // A picture behind the world covering the whole window (kept in aspect, cropped); the
        // colour shows where it is not set or cannot be read.
        Sprite backgroundSprite;
        bool isMain = true; // the main camera of the scene
    };
    Fields fields;

    // A screen point (pixels, origin lower left; z = distance along the view) in world space.
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // A world point on the screen (pixels; z = distance from the camera plane).
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    // World units per screen pixel.
    [[nodiscard]] float UnitsPerPixel() const;

    // The first active main camera of the loaded scenes, else the first active camera, else nullptr.
    [[nodiscard]] static Camera* Main();

    // Joins the enabled cameras while enabled, so that the usual scene with one camera finds it
    // without a search.
    void OnEnable() override { _enabled.Join(); }
    void OnDisable() override { _enabled.Leave(); }

private:
    EnabledRegistry<Camera> _enabled{this};
};

} // namespace Engine
