#include "content/UiBuilder.h"

#include "engine/RectTransform.h"
#include "services/LocalizationTmp.h"

namespace Idle::Content {

Place Fill(float inset) {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * inset, -2 * inset}};
}

Engine::GameObject& UiObject(const std::string& name, Engine::Transform& parent, const Place& place) {
    Engine::GameObject& object = Engine::GameObject::CreateUi(name, &parent);
    Engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchorMin(place.anchorMin);
    rect.SetAnchorMax(place.anchorMax);
    rect.SetPivot(place.pivot);
    rect.SetAnchoredPosition(place.position);
    rect.SetSizeDelta(place.size);
    return object;
}

Engine::TextLabel& AddLocalizedLabel(Engine::GameObject& object, float fontSize, Engine::Color color,
                                     Engine::TextAlignment alignment, const std::string& key) {
    // The label first: the binder finds it when it is created.
    Engine::TextLabel& label = AddLabel(object, fontSize, color, alignment);
    // Texts differ in length from language to language: one line, made smaller when it must.
    label.fields.wrap = false;
    label.fields.fitToRect = true;
    object.AddComponent<GameSpace::LocalizationTmp>().fields._keyLocalization = key;
    return label;
}

} // namespace Idle::Content
