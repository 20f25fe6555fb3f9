/*
 * Builds the save button with its icon and, as a separate object under the same parent, the
 * localized result line, then returns handles to both. No click handler is attached here.
 */
#include "content/SaveButton.h"

#include "content/Widgets.h"
#include "engine/GameObject.h"

namespace Idle::Content {

namespace {
constexpr float ButtonSide = 100;
constexpr float ButtonInset = 30;
constexpr float ButtonTop = 150;
constexpr float ResultTop = 330; // just below the health bar
} // namespace

SaveButtonParts BuildSaveButton(Engine::Transform& top) {
    using Engine::GameObject;
    // Anchored by its top left corner, so y is negative downwards: the button reaches from 150 to
    // 250 below the parent's top edge.
    GameObject& object = UiObject(
        SaveButtonName, top, {{0, 1}, {0, 1}, {0, 1}, {ButtonInset, -ButtonTop}, {ButtonSide, ButtonSide}});
    AddImage(object, "Sprites/BarButton.svg", White, true);
    AddImage(UiObject("Save Icon", object.GetTransform(), Fill(12)), "Sprites/IconSave.svg", White, false);
    SaveButtonParts parts;
    parts.button = &object.AddComponent<Engine::Button>();

    GameObject& line = UiObject(SaveResultName, top, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -ResultTop}, {-60, 56}});
    Engine::TextLabel& label = AddLocalizedLabel(line, 38, White, Engine::TextAlignment::Center,
                                                 Game::UI::SaveResultDisplay::SavedKey);
    label.fields.font = BoldFont;
    auto& display = line.AddComponent<Game::UI::SaveResultDisplay>();
    display.fields._tmpValue = &label;
    // Looked up on the line itself, so the localized label has to be added first.
    display.fields._localization = line.GetComponent<GameSpace::LocalizationTmp>();
    parts.result = &display;
    return parts;
}

} // namespace Idle::Content
