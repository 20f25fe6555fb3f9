/*
 * Lowers the top edge of its own rectangle once, at Awake, by the screen height that the safe area
 * leaves out.
 */
#include "ui/SafeAreaResolution.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"

#include <stdexcept>

namespace VeskoLibrary::Common {

void SafeAreaResolution::Awake() {
    Engine::RectTransform* rect = GetGameObject().GetRectTransform();
    if (!rect) throw std::runtime_error("Object reference does not point to an instance of an object");
    // A screen 2400 high with a safe height of 2250 gives 150, so a top offset of 0 becomes -150.
    const float d = static_cast<float>(Engine::Screen::Height()) - Engine::Screen::SafeArea().height;
    if (d == 0) return;
    const Engine::Vector2 top = rect->OffsetMax();
    rect->SetOffsetMax({top.x, top.y - d});
}

} // namespace VeskoLibrary::Common
