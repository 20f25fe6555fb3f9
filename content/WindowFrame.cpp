/*
 * Builds the inside of a window panel: background, title, close button, content area and, if
 * wanted, a scrolling list. AddFrame returns the content area, which can be passed straight to
 * AddRowList, whose result is the parent for the rows. The title label and the close button are
 * handed over through the window's fields.
 */
#include "content/WindowFrame.h"

#include "content/GameWindows.h"
#include "engine/LayoutGroup.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"

namespace Idle::Content {
namespace {

using Engine::GameObject;
using Engine::TextAlignment;
using Engine::Transform;

constexpr float TitleFont = 52;
constexpr float CloseSide = 96;

} // namespace

Transform& AddFrame(GameObject& panel, const std::string& name, Game::UI::WindowFields& fields,
                    const std::string& titleKey) {
    AddImage(panel, "Sprites/PanelBackground.svg", White, true); // presses on the panel stay on it
    // The title keeps 144 units free on both sides. The close button reaches 120 units in from the
    // right edge, so the centred title clears it by 24.
    GameObject& title = UiObject(
        name + " Title", panel.GetTransform(),
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -TitleTop}, {-2 * (CloseSide + 2 * FrameInset), TitleHeight}});
    // The label starts empty and has no localisation binder; the window receives both the label
    // and the key below.
    Engine::TextLabel& label = AddLabel(title, TitleFont, White, TextAlignment::Center);
    label.fields.font = BoldFont;
    label.fields.wrap = false;
    label.fields.fitToRect = true;
    GameObject& close =
        UiObject(CloseButtonName, panel.GetTransform(),
                 {{1, 1}, {1, 1}, {1, 1}, {-FrameInset, -FrameInset}, {CloseSide, CloseSide}});
    AddImage(close, "Sprites/Close.svg", White, true);
    fields._tmpNameWindow = &label;
    fields._keyLocalizationNameWindow = titleKey;
    fields._closeWindowButton = &close.AddComponent<Engine::Button>();
    const float top = TitleTop + TitleHeight + FrameInset;
    // 148 units stay free above (28 + 96 + 24) and 24 below: the height is reduced by 172 and the
    // middle moved down by 62. FrameChrome holds the same 172 and must change with this.
    GameObject& content = UiObject(
        name + " Content", panel.GetTransform(),
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -(top - FrameInset) / 2}, {-2 * FrameInset, -(top + FrameInset)}});
    return content.GetTransform();
}

Transform& AddRowList(Transform& content, const std::string& name) {
    GameObject& viewport = UiObject(name + " List", content, Fill());
    viewport.AddComponent<Engine::RectMask>();
    AddImage(viewport, "", ClearColor, true); // presses between the rows still drag the list
    // Pinned to the viewport's upper edge with no height of its own, so added height extends
    // downwards.
    GameObject& rows = UiObject(name + " Rows", viewport.GetTransform(), {{0, 1}, {1, 1}, {0.5f, 1}, {}, {}});
    rows.AddComponent<Engine::VerticalLayoutGroup>().fields.spacing = 12;
    viewport.AddComponent<Engine::ScrollView>().fields.content = rows.GetRectTransform();
    return rows.GetTransform();
}

void AddHeading(Transform& content, const std::string& name, const std::string& key) {
    GameObject& heading = UiObject(name, content, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 60}});
    // The size is given twice: the place above serves a plain content area, this one a stacking
    // parent. The width of -1 leaves the width unset.
    SetPreferred(heading, {-1, 60});
    AddLocalizedLabel(heading, 40, Caption, TextAlignment::Center, key);
}

} // namespace Idle::Content
