#include "content/Widgets.h"

namespace Idle::Content {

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

Engine::Image& AddImage(Engine::GameObject& object, const std::string& sprite, Engine::Color color,
                        bool takesPresses) {
    auto& image = object.AddComponent<Engine::Image>();
    image.fields.sprite = {sprite};
    image.fields.color = color;
    image.fields.raycastTarget = takesPresses;
    return image;
}

} // namespace Idle::Content
