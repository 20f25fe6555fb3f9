/*
 * Converts points between screen pixels and world units through one shared scale, UnitsPerPixel,
 * and picks the main camera.
 */
#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/World.h"

#include <vector>

namespace Engine {
float Camera::UnitsPerPixel() const {
    const int height = Screen::Height();
    // Half the view's height is orthographicSize, so size 5 on a screen 1000 pixels high gives 2 *
    // 5 / 1000 = 0.01; a screen without height gives 0.
    return height > 0 ? 2 * fields.orthographicSize / static_cast<float>(height) : 0;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = GetTransform().Position();
    const float unit = UnitsPerPixel();
    const float halfW = static_cast<float>(Screen::Width()) / 2;
    const float halfH = static_cast<float>(Screen::Height()) / 2;
    return {eye.x + (screen.x - halfW) * unit, eye.y + (screen.y - halfH) * unit, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = GetTransform().Position();
    const float unit = UnitsPerPixel();
    // A screen without height or an orthographicSize of 0 would divide by zero below, so the zero
    // vector is returned.
    if (unit == 0) return {};
    const float halfW = static_cast<float>(Screen::Width()) / 2;
    const float halfH = static_cast<float>(Screen::Height()) / 2;
    return {(world.x - eye.x) / unit + halfW, (world.y - eye.y) / unit + halfH, world.z - eye.z};
}

Camera* Camera::Main() {
    const std::vector<Camera*>& enabled = EnabledRegistry<Camera>::Enabled();
    // A lone enabled camera is returned even when its isMain is false.
    if (enabled.size() <= 1) return enabled.empty() ? nullptr : enabled.front();
    // Several: the find order decides, as it always has.
    Camera* first = nullptr;
    for (Camera* camera : World::Current().FindObjectsOfType<Camera>()) {
        if (!camera->IsActiveAndEnabled()) continue;
        if (camera->fields.isMain) return camera;
        if (!first) first = camera;
    }
    return first;
}

} // namespace Engine
