/*
 * Creates the basic pieces of the interface by adding a component to an object and setting its
 * fields. UiObject makes the object and its rectangle, and the other functions decorate an object
 * the caller passes in. Labels and images are returned by reference so that callers can still
 * change a field, such as the font, afterwards.
 */
#include "content/Widgets.h"

#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "services/LocalizationTmp.h"

namespace Idle::Content {

Place Fill(float inset) {
    // With the anchors at the parent's corners, the size is a difference from the parent's size:
    // an inset of 8 gives -16, so a parent 100 wide holds a rectangle 84 wide, centred by the
    // pivot.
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

Engine::TextLabel& AddLabel(Engine::GameObject& object, float fontSize, Engine::Color color,
                            Engine::TextAlignment alignment, std::string text) {
    auto& label = object.AddComponent<Engine::TextLabel>();
    label.fields.text = std::move(text);
    label.fields.fontSize = fontSize;
    label.fields.color = color;
    label.fields.alignment = alignment;
    label.fields.raycastTarget = false;
    return label;
}

Engine::TextLabel& AddLocalizedLabel(Engine::GameObject& object, float fontSize, Engine::Color color,
                                     Engine::TextAlignment alignment, const std::string& key) {
    // The label first: the binder finds it when it is created.
    Engine::TextLabel& label = AddLabel(object, fontSize, color, alignment);
    // Texts differ in length from language to language: one line, made smaller when it must.
    label.fields.wrap = false;
    label.fields.fitToRect = true;
    // The key is assigned after the binder has been created, so the binder cannot read it while it
    // is being created.
    object.AddComponent<GameSpace::LocalizationTmp>().fields._keyLocalization = key;
    return label;
}

Engine::Image& AddImage(Engine::GameObject& object, const std::string& sprite, Engine::Color color,
                        bool takesPresses) {
    auto& image = object.AddComponent<Engine::Image>();
    image.fields.sprite = {sprite};
    image.fields.color = color;
    image.fields.raycastTarget = takesPresses;
    return image;
}

// Each call adds another LayoutElement, so call it once per object.
void SetPreferred(Engine::GameObject& object, Engine::Vector2 size, float flexibleWidth) {
    auto& element = object.AddComponent<Engine::LayoutElement>();
    element.fields.preferredWidth = size.x;
    element.fields.preferredHeight = size.y;
    element.fields.flexibleWidth = flexibleWidth;
}

} // namespace Idle::Content
