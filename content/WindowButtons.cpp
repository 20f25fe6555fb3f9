/*
 * Builds the bar of window buttons and the separate settings button and connects them to the
 * components that open windows. Bar buttons are paired with existing windows in one toggling
 * component, and the settings button is paired with a template in another. The window handles, the
 * storage and the settings template must be set in `windows` beforehand, because they are copied
 * from it here. Each function stores the component it made back into `windows` for later steps.
 */
#include "content/WindowButtons.h"

#include "content/WindowFrame.h"
#include "ui/Reference.h"

#include <string>

namespace Idle::Content {
namespace {

using Engine::GameObject;
using Engine::TextAlignment;
using Engine::Transform;
namespace GameUI = Idle::Game::UI;

// Sizes in canvas units of the 1080 x 1920 reference.
constexpr float BarIcon = 72;
constexpr float BarFont = 24; // "Катализаторы" in bold fits a quarter of the narrowest canvas
constexpr float SettingsSide = 100;
constexpr float BadgeSide = 34; // the dot of a bar button whose window holds something affordable

// A button of the window bar: an icon over a caption.
Engine::Button& AddBarButton(Transform& bar, const char* name, int slot, int slots, const std::string& icon,
                             const std::string& key) {
    // The slot's share of the bar's width: slot 1 of 4 runs from 0.25 to 0.5. Without the casts
    // the integer division would give 0 for the left edge of every slot.
    const float left = static_cast<float>(slot) / static_cast<float>(slots);
    const float right = static_cast<float>(slot + 1) / static_cast<float>(slots);
    // With an inset of 8 the button is 16 narrower and 24 lower than its slot and sits 4 below the
    // middle, which leaves 8 free at each side, 8 below and 16 above.
    GameObject& object = UiObject(name, bar,
                                  {{left, 0},
                                   {right, 1},
                                   {0.5f, 0.5f},
                                   {0, -BarButtonInset / 2},
                                   {-2 * BarButtonInset, -3 * BarButtonInset}});
    AddImage(object, "Sprites/BarButton.svg", White, true);
    // The icon lets presses through to the button's own image behind it.
    AddImage(UiObject(std::string(name) + " Icon", object.GetTransform(),
                      {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -8}, {BarIcon, BarIcon}}),
             icon, White, false);
    // The caption stands 6 units above the button's lower edge with 4 free at each side; a longer
    // translation is shrunk to that width.
    Engine::TextLabel& label =
        AddLocalizedLabel(UiObject(std::string(name) + " Caption", object.GetTransform(),
                                   {{0, 0}, {1, 0}, {0.5f, 0}, {0, 6}, {-8, 36}}),
                          BarFont, White, TextAlignment::Center, key);
    label.fields.font = BoldFont;
    return object.AddComponent<Engine::Button>();
}

// The settings button beside the level, at the right edge of the top part.
Engine::Button& AddSettingsButton(Transform& top) {
    // Pinned to the top right corner of the part, 30 units in and 150 down, so it keeps its
    // distance from that corner at any screen width.
    GameObject& object = UiObject(SettingsButtonName, top,
                                  {{1, 1}, {1, 1}, {1, 1}, {-30, -150}, {SettingsSide, SettingsSide}});
    AddImage(object, "Sprites/BarButton.svg", White, true);
    // An inset of 12 leaves the icon 76 of the button's 100 units.
    AddImage(UiObject("Settings Icon", object.GetTransform(), Fill(12)), "Sprites/IconSettings.svg", White,
             false);
    return object.AddComponent<Engine::Button>();
}

// Gives a bar button its dot and ties it to the window: the component holds the dot, and the
// window's fields hold the component.
void AddAffordableBadge(Engine::Button& button, GameUI::WindowFields& window) {
    GameObject& dot = UiObject(button.GetGameObject().Name() + " Badge", button.GetTransform(),
                               {{1, 1}, {1, 1}, {1, 1}, {-6, -6}, {BadgeSide, BadgeSide}});
    AddImage(dot, "Sprites/Badge.svg", White, false);
    // Hidden from the start. The component goes on the button and not on the dot, so it is not
    // switched off together with it.
    dot.SetActive(false);
    auto& badge = button.GetGameObject().AddComponent<GameUI::AffordableBadge>();
    badge.fields.badge = &dot;
    window._badge = &badge;
}

} // namespace

void BuildWindowBar(Transform& hudCanvas, GameWindows& windows) {
    // Stretched along the lower edge at full width, with the pivot at the bottom so that its
    // height grows upwards.
    GameObject& bar =
        UiObject(WindowBarName, hudCanvas, {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, WindowBarHeight}});
    AddImage(bar, "Sprites/BottomBarBackground.svg", White, true); // presses on the bar never reach the field
    // One line for each button, from left to right. The slot count comes from the size of this
    // table, so a further entry makes all the buttons narrower.
    const struct {
        const char* name;
        const char* icon;
        const char* key;
        Engine::Handle<GameUI::Window> window;
        GameUI::WindowFields* badgeOf; // the window that tells the badge when something is affordable
    } entries[] = {
        {TurretsButtonName, "Sprites/IconTurrets.svg", "Button_Turrets", windows.turrets,
         &VeskoLibrary::UI::Require(windows.turrets).fields},
        {ModulesButtonName, "Sprites/IconModules.svg", "Button_Modules", windows.modules,
         &VeskoLibrary::UI::Require(windows.modules).fields},
        {CatalystsButtonName, "Sprites/IconCatalysts.svg", "Button_Catalysts", windows.catalysts,
         &VeskoLibrary::UI::Require(windows.catalysts).fields},
        {ShopButtonName, "Sprites/IconShop.svg", "Button_Shop", windows.shop,
         &VeskoLibrary::UI::Require(windows.shop).fields}};
    // Created before the loop, since each button is entered in its list and each button mark
    // points to it.
    auto& toggles = bar.AddComponent<GameUI::RetractableDisplayingWindow>();
    toggles.fields._windowsStorage = windows.storage;
    constexpr int slots = static_cast<int>(std::size(entries));
    for (int i = 0; i < slots; ++i) {
        const auto& e = entries[i];
        Engine::Button& button = AddBarButton(bar.GetTransform(), e.name, i, slots, e.icon, e.key);
        toggles.fields._listWindows.push_back({e.window, &button});
        // An entry with a null badgeOf would get a button without a dot.
        if (e.badgeOf) AddAffordableBadge(button, *e.badgeOf);
        // The values follow the order of the mark's fields. GetComponent finds the image that
        // AddBarButton put on the button, and the last sprite is the same one AddBarButton starts
        // with, so a change of that sprite is needed in both places.
        button.GetGameObject().AddComponent<ToggleButtonMark>().fields = {
            &toggles,
            e.window,
            button.GetGameObject().GetComponent<Engine::Image>(),
            {"Sprites/BarButtonActive.svg"},
            {"Sprites/BarButton.svg"}};
    }
    windows.bar = &toggles;
}

// The component lives on `canvas`, while the opened copy goes under `popups`.
void BuildSettingsButton(GameObject& canvas, Transform& popups, const Hud& hud, GameWindows& windows) {
    auto& direct = canvas.AddComponent<GameUI::DisplayingWindows>();
    direct.fields._canvasTransform = &popups;
    // The entry is marked as a template, unlike those of the bar, which refer to windows already
    // in the scene. The button itself is created inside this call, so hud.top must already be
    // built.
    direct.fields._listWindows.push_back(
        {GameUI::WindowReferenceType::Template, windows.settingsTemplate,
         &AddSettingsButton(VeskoLibrary::UI::Require(hud.top).GetTransform())});
    windows.directButtons = &direct;
}

} // namespace Idle::Content
