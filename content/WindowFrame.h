#pragma once

#include "content/Hud.h"
#include "content/Widgets.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "ui/MovableSideUiAxisY.h"
#include "ui/PanelFit.h"
#include "ui/Window.h"

#include <string>

// The frame that every window of the game scene shares, for the builders of the windows.
namespace Idle::Content {

inline constexpr Engine::Color WindowBackdrop{0.01f, 0.02f, 0.06f, 0.65f};
inline constexpr Engine::Color ClearColor{0, 0, 0, 0};

// Sizes in canvas units of the 1080 x 1920 reference.
inline constexpr float FrameInset = 24;
inline constexpr float BarButtonInset = 8;
inline constexpr float SideMargin = 16;       // side windows' distance from the screen's sides
inline constexpr float SideWindowTop = 0.70f; // fraction of the screen height
inline constexpr int SlideDistance = 2000;    // rest far below the screen, whatever its height
inline constexpr float WindowMargin = 24;     // a centred panel's least distance from the screen's edges
inline constexpr float TitleTop = 28;
inline constexpr float TitleHeight = 96;
// A window panel's height beyond its content area: the title above it and the insets.
inline constexpr float FrameChrome = TitleTop + TitleHeight + 2 * FrameInset;

// The title, close button and content area of a window's panel; returns the content area.
Engine::Transform& AddFrame(Engine::GameObject& panel, const std::string& name, Game::UI::WindowFields& fields,
                            const std::string& titleKey);

// A list over the whole content area that scrolls when its rows are more than it shows; returns the
// parent of the rows, which stacks them from the top.
Engine::Transform& AddRowList(Engine::Transform& content, const std::string& name);

// A caption across the top of a content area (or the next line of a stacked one).
void AddHeading(Engine::Transform& content, const std::string& name, const std::string& key);

// A window of a kind that slides up from behind the window bar to SideWindowTop of the screen, with
// a list for its rows.
template <class Kind>
Kind& AddSlidingWindow(Engine::Transform& canvas, const std::string& name, const std::string& titleKey,
                       Engine::Handle<Engine::Transform>& rows) {
    Engine::GameObject& object = UiObject(name + " Window", canvas, Fill());
    auto& window = object.AddComponent<Kind>();
    const float bottom = WindowBarHeight + BarButtonInset;
    Engine::GameObject& panel = UiObject(
        name + " Panel", object.GetTransform(),
        {{0, 0}, {1, SideWindowTop}, {0.5f, 0}, {0, bottom - SlideDistance}, {-2 * SideMargin, -bottom}});
    rows = &AddRowList(AddFrame(panel, name, window.fields, titleKey), name);
    panel.SetActive(false); // at rest
    auto& slide = object.AddComponent<Game::UI::MovableSideUiAxisY>();
    slide.fields._sideUI = panel.GetRectTransform();
    slide.fields._offset = SlideDistance;
    return window;
}

// A centred window over a dimmed backdrop that takes every press; inactive until opened. The backdrop
// and the panel leave reserveBottom canvas units free along the bottom edge (so that the window bar
// stays pressable under a window it opened), and the panel stays inside the room left (PanelFit on
// the window's object: the panel is scaled down as a whole unless its builder lets it follow rows).
template <class Kind>
Kind& AddCenteredWindow(Engine::Transform& parent, const std::string& name, const std::string& titleKey,
                        Engine::Vector2 size, Engine::Transform*& content, float reserveBottom = 0) {
    Engine::GameObject& object = UiObject(name + " Window", parent, Fill());
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    auto& window = object.AddComponent<Kind>();
    const Engine::Vector2 lift{0, reserveBottom / 2};
    AddImage(UiObject(name + " Backdrop", object.GetTransform(),
                      {{0, 0}, {1, 1}, {0.5f, 0.5f}, lift, {0, -reserveBottom}}),
             "", WindowBackdrop, true);
    Engine::GameObject& room =
        UiObject(name + " Room", object.GetTransform(),
                 {{0, 0}, {1, 1}, {0.5f, 0.5f}, lift, {-2 * WindowMargin, -reserveBottom - 2 * WindowMargin}});
    Engine::GameObject& fit = UiObject(name + " Fit", room.GetTransform(), Fill());
    Engine::GameObject& panel =
        UiObject(name + " Panel", fit.GetTransform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size});
    content = &AddFrame(panel, name, window.fields, titleKey);
    window.fields._mainPanel = &panel.GetTransform();
    window.fields._canvasGroup = &group;
    auto& panelFit = object.AddComponent<Game::UI::PanelFit>();
    panelFit.fields.room = room.GetRectTransform();
    panelFit.fields.panel = panel.GetRectTransform();
    panelFit.fields.size = size;
    panelFit.fields.scaled = fit.GetRectTransform();
    object.SetActive(false);
    return window;
}

} // namespace Idle::Content
