/*
 * Builds the return window: five text lines stacked from the top of the content area and two
 * collect buttons side by side at its foot. AddCenteredWindow makes the panel and hands back the
 * content transform, which AddLine and AddCollect then fill. The labels and buttons are stored in
 * the window's away part; the lines get no text here.
 */
#include "content/ReturnWindowBuilder.h"

#include "content/BuilderNames.h"
#include "content/Hud.h"
#include "content/WindowFrame.h"

#include <string>

namespace Idle::Content {
namespace {

constexpr Vector2 ReturnPanel{960, 800};
constexpr Vector2 CollectButton{380, 110};
constexpr float LineHeight = 80;
constexpr Engine::Color Gold{1, 0.85f, 0.35f, 1};

// A line of text across the content area, counted from its top.
Engine::TextLabel& AddLine(Transform& content, const std::string& name, int line, float size, Engine::Color color) {
    GameObject& object = UiObject(name, content,
                                  {{0, 1}, {1, 1}, {0.5f, 1}, {0, -20 - static_cast<float>(line) * LineHeight}, {-40, LineHeight}});
    Engine::TextLabel& label = AddLabel(object, size, color, TextAlignment::Center);
    // One line each, made smaller when a language's text is longer.
    label.fields.wrap = false;
    label.fields.fitToRect = true;
    return label;
}

Engine::Button& AddCollect(Transform& content, const char* name, const char* key, float x, const char* sprite) {
    // x is the button centre's distance from the middle: at -200 and 200, buttons 380 wide leave a
    // gap of 20 between them.
    GameObject& object = UiObject(name, content, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, 40}, CollectButton});
    Engine::Image& face = AddImage(object, sprite, White, true);
    auto& button = object.AddComponent<Engine::Button>();
    object.AddComponent<ButtonStateTint>().fields = {&button, &face}; // dimmed while it cannot be pressed
    AddLocalizedLabel(UiObject(std::string(name) + " Label", object.GetTransform(), Fill(10)), 40, White,
                      TextAlignment::Center, key)
        .fields.font = BoldFont;
    return button;
}

} // namespace

Game::UI::ReturnWindow& BuildReturnWindow(Transform& parent) {
    // Set by AddCenteredWindow, so that call has to come before anything is added to the content.
    Transform* content = nullptr;
    auto& window = AddCenteredWindow<Game::UI::ReturnWindow>(parent, "Return", "Window_Return", ReturnPanel, content);
    auto& away = window.away;
    away._tmpAway = &AddLine(*content, "Away Time", 0, 40, Caption);
    away._tmpCoins = &AddLine(*content, "Away Coins", 1, 52, Gold);
    away._tmpGrols = &AddLine(*content, "Away Grols", 2, 48, White);
    away._tmpModules = &AddLine(*content, "Away Modules", 3, 40, White);
    away._tmpBoosters = &AddLine(*content, "Away Boosters", 4, 36, Caption);
    away._collectButton = &AddCollect(*content, CollectButtonName, "Away_Collect", -200, "Sprites/ButtonNormal.svg");
    away._collectDoubleButton =
        &AddCollect(*content, CollectDoubleButtonName, "Away_CollectDouble", 200, "Sprites/ButtonNormal.svg");
    return window;
}

} // namespace Idle::Content
