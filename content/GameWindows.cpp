#include "content/GameWindows.h"

#include "content/BoosterContent.h"
#include "content/LanguageButtonMark.h"
#include "content/Widgets.h"
#include "engine/Canvas.h"
#include "engine/LayoutGroup.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"
#include "game/SaveTransferButton.h"
#include "services/ItemLanguage.h"
#include "ui/AudioSettingsDisplay.h"
#include "ui/AudioSettingsImageDisplay.h"
#include "ui/MovableSideUiAxisY.h"
#include "ui/Reference.h"
#include "ui/SwitchImageSprite.h"

#include <string>

namespace Idle::Content {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignment;
using Engine::Transform;
using Engine::Vector2;
namespace GameUI = Idle::Game::UI;

constexpr Color Backdrop{0.01f, 0.02f, 0.06f, 0.65f};
constexpr Color Clear{0, 0, 0, 0};

// Sizes in canvas units of the 1080 x 1920 reference.
constexpr float TitleTop = 28;
constexpr float TitleHeight = 96;
constexpr float TitleFont = 52;
constexpr float CloseSide = 96;
constexpr float FrameInset = 24;
constexpr float SideMargin = 16;       // side windows' distance from the screen's sides
constexpr float SideWindowTop = 0.70f; // fraction of the screen height
constexpr int SlideDistance = 2000;    // rest far below the screen, whatever its height
constexpr float BarButtonInset = 8;
constexpr float BarIcon = 72;
constexpr float BarFont = 24; // "Катализаторы" in bold fits a quarter of the narrowest canvas
constexpr float SettingsSide = 100;
constexpr Vector2 ShopPanel{1000, 1480}; // ten offers in two columns
constexpr Vector2 SettingsPanel{860, 1500}; // the languages, sound and music, saves, then the key list
constexpr float KeyRow = 52;
constexpr float KeyColumn = 300; // the keys' column; what they do takes the rest of the row
constexpr Vector2 LanguageButton{340, 120};
constexpr float LanguageGap = 40;
constexpr float AudioRowHeight = 120;
constexpr Vector2 AudioToggle{200, 100};
constexpr float AudioIcon = 80;

// The title, close button and content area of a window's panel.
Transform& AddFrame(GameObject& panel, const std::string& name, GameUI::WindowFields& fields,
                    const std::string& titleKey) {
    AddImage(panel, "Sprites/PanelBackground.svg", White, true); // presses on the panel stay on it
    GameObject& title = UiObject(
        name + " Title", panel.GetTransform(),
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -TitleTop}, {-2 * (CloseSide + 2 * FrameInset), TitleHeight}});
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
    GameObject& content = UiObject(
        name + " Content", panel.GetTransform(),
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -(top - FrameInset) / 2}, {-2 * FrameInset, -(top + FrameInset)}});
    return content.GetTransform();
}

// A list over the whole content area that scrolls when its rows are more than it shows; returns the
// parent of the rows, which stacks them from the top.
Transform& AddRowList(Transform& content, const std::string& name) {
    GameObject& viewport = UiObject(name + " List", content, Fill());
    viewport.AddComponent<Engine::RectMask>();
    AddImage(viewport, "", Clear, true); // presses between the rows still drag the list
    GameObject& rows = UiObject(name + " Rows", viewport.GetTransform(), {{0, 1}, {1, 1}, {0.5f, 1}, {}, {}});
    rows.AddComponent<Engine::VerticalLayoutGroup>().fields.spacing = 12;
    viewport.AddComponent<Engine::ScrollView>().fields.content = rows.GetRectTransform();
    return rows.GetTransform();
}

// A window of a kind that slides up from behind the window bar to SideWindowTop of the screen, with
// a list for its rows.
template <class Kind>
Kind& AddSlidingWindow(Transform& canvas, const std::string& name, const std::string& titleKey,
                       Engine::Handle<Transform>& rows) {
    GameObject& object = UiObject(name + " Window", canvas, Fill());
    auto& window = object.AddComponent<Kind>();
    const float bottom = WindowBarHeight + BarButtonInset;
    GameObject& panel = UiObject(
        name + " Panel", object.GetTransform(),
        {{0, 0}, {1, SideWindowTop}, {0.5f, 0}, {0, bottom - SlideDistance}, {-2 * SideMargin, -bottom}});
    rows = &AddRowList(AddFrame(panel, name, window.fields, titleKey), name);
    panel.SetActive(false); // at rest
    auto& slide = object.AddComponent<GameUI::MovableSideUiAxisY>();
    slide.fields._sideUI = panel.GetRectTransform();
    slide.fields._offset = SlideDistance;
    return window;
}

// A centred window over a dimmed backdrop that takes every press; inactive until opened.
template <class Kind>
Kind& AddCenteredWindow(Transform& parent, const std::string& name, const std::string& titleKey, Vector2 size,
                        Transform*& content) {
    GameObject& object = UiObject(name + " Window", parent, Fill());
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    auto& window = object.AddComponent<Kind>();
    AddImage(UiObject(name + " Backdrop", object.GetTransform(), Fill()), "", Backdrop, true);
    GameObject& panel = UiObject(name + " Panel", object.GetTransform(),
                                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size});
    content = &AddFrame(panel, name, window.fields, titleKey);
    window.fields._mainPanel = &panel.GetTransform();
    window.fields._canvasGroup = &group;
    object.SetActive(false);
    return window;
}

// A caption across the top of a content area (or the next line of a stacked one).
void AddHeading(Transform& content, const std::string& name, const std::string& key) {
    GameObject& heading = UiObject(name, content, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 60}});
    SetPreferred(heading, {-1, 60});
    AddLocalizedLabel(heading, 40, Caption, TextAlignment::Center, key);
}

// The keyboard's keys and what they do, one row each, under a heading.
void AddKeyList(Transform& content) {
    AddHeading(content, "Keys Caption", "Settings_Keys");
    const struct {
        const char* keys; // localised when it holds a word
        const char* action;
    } rows[] = {{"Keys_TapKeys", "Keys_Tap"},      {"\u2190 \u2192", "Keys_Levels"},
                {"T", "Window_Turrets"},           {"M", "Window_Modules"},
                {"C", "Window_Catalysts"},         {"S", "Window_Shop"},
                {"1 \u2013 6", "Keys_Multiplier"}, {"Esc", "Keys_Escape"}};
    const float height = KeyRow * static_cast<float>(std::size(rows));
    GameObject& list = UiObject("Key List", content, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, height}});
    SetPreferred(list, {-1, height});
    list.AddComponent<Engine::VerticalLayoutGroup>().fields.fitToChildren = false;
    for (const auto& row : rows) {
        const std::string name = std::string("Key ") + row.action;
        GameObject& line =
            UiObject(name + " Row", list.GetTransform(), {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, KeyRow}});
        SetPreferred(line, {-1, KeyRow});
        auto& columns = line.AddComponent<Engine::HorizontalLayoutGroup>();
        columns.fields.spacing = 30;
        columns.fields.fitToChildren = false;
        GameObject& keys =
            UiObject(name + " Keys", line.GetTransform(), {{0, 0}, {0, 1}, {0, 0.5f}, {}, {KeyColumn, 0}});
        SetPreferred(keys, {KeyColumn, KeyRow});
        const std::string keysText = row.keys;
        Engine::TextLabel& keysLabel =
            keysText.starts_with("Keys_") ? AddLocalizedLabel(keys, 28, White, TextAlignment::Right, keysText)
                                          : AddLabel(keys, 28, White, TextAlignment::Right, keysText);
        keysLabel.fields.font = BoldFont;
        GameObject& action = UiObject(name, line.GetTransform(), {{0, 0}, {0, 1}, {0, 0.5f}, {}, {0, 0}});
        SetPreferred(action, {0, KeyRow}, 1);
        AddLocalizedLabel(action, 28, Caption, TextAlignment::Left, row.action);
    }
}

void AddLanguageButton(Transform& row, const char* name, Engine::SystemLanguage language,
                       const std::string& key) {
    GameObject& object = UiObject(name, row, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, LanguageButton});
    SetPreferred(object, LanguageButton);
    Engine::Image& image = AddImage(object, "Sprites/ButtonMuted.svg", White, true);
    object.AddComponent<Engine::Button>();
    object.AddComponent<ItemLanguage>().fields._language = language;
    object.AddComponent<LanguageButtonMark>().fields = {
        language, &image, {"Sprites/ButtonNormal.svg"}, {"Sprites/ButtonMuted.svg"}};
    Engine::TextLabel& label =
        AddLocalizedLabel(UiObject(std::string(name) + " Label", object.GetTransform(), Fill(10)), 40, White,
                          TextAlignment::Center, key);
    label.fields.font = BoldFont;
}

Engine::Button& AddSaveButton(Transform& row, const char* name, const std::string& key,
                              Game::SaveTransferButton::Action action, GameObject& confirmation) {
    GameObject& object = UiObject(name, row, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, LanguageButton});
    SetPreferred(object, LanguageButton);
    AddImage(object, "Sprites/ButtonNormal.svg", White, true);
    auto& button = object.AddComponent<Engine::Button>();
    object.AddComponent<Game::SaveTransferButton>().fields = {action, &confirmation};
    AddLocalizedLabel(UiObject(std::string(name) + " Label", object.GetTransform(), Fill(10)), 40, White,
                      TextAlignment::Center, key)
        .fields.font = BoldFont;
    return button;
}

// A centred row of buttons of the language buttons' size.
GameObject& AddButtonRow(Transform& content, const char* name, int buttons) {
    GameObject& row = UiObject(name, content, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, LanguageButton.y}});
    SetPreferred(row, {-1, LanguageButton.y});
    auto& layout = row.AddComponent<Engine::HorizontalLayoutGroup>();
    layout.fields.spacing = LanguageGap;
    const float width =
        static_cast<float>(buttons) * LanguageButton.x + static_cast<float>(buttons - 1) * LanguageGap;
    const float side = (SettingsPanel.x - 2 * FrameInset - width) / 2;
    layout.fields.padding = {side, side, 0, 0}; // the buttons centred
    layout.fields.childAlignment = Engine::LayoutAlignment::Center;
    layout.fields.fitToChildren = false;
    return row;
}

// Export and import of the saved game through the clipboard; an import asks before it replaces.
void AddSaveRows(Transform& content) {
    AddHeading(content, "Save Caption", "Settings_Save");
    GameObject& buttons = AddButtonRow(content, "Save Buttons", 2);
    // The question and its button, shown once the clipboard holds a saved game.
    GameObject& question =
        UiObject("Import Confirmation", content, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 200}});
    SetPreferred(question, {-1, 200});
    auto& stack = question.AddComponent<Engine::VerticalLayoutGroup>();
    stack.fields.spacing = 20;
    stack.fields.fitToChildren = false;
    GameObject& text =
        UiObject("Import Question", question.GetTransform(), {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 60}});
    SetPreferred(text, {-1, 60});
    AddLocalizedLabel(text, 34, White, TextAlignment::Center, "Settings_ImportQuestion");
    GameObject& confirm = AddButtonRow(question.GetTransform(), "Import Confirmation Buttons", 1);
    using Action = Game::SaveTransferButton::Action;
    AddSaveButton(buttons.GetTransform(), ExportButtonName, "Settings_Export", Action::Export, question);
    AddSaveButton(buttons.GetTransform(), ImportButtonName, "Settings_Import", Action::Import, question);
    AddSaveButton(confirm.GetTransform(), ConfirmImportButtonName, "Settings_ConfirmImport",
                  Action::ConfirmImport, question);
    question.SetActive(false);
}

// A row of the settings window: an icon and a caption at the left, a toggle at the right that
// shows the switch's state by its sprite.
VeskoLibrary::UI::SwitchImageSprite& AddAudioRow(Transform& content, const std::string& name,
                                                 const char* icon, const std::string& key) {
    GameObject& row = UiObject(name + " Row", content, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, AudioRowHeight}});
    SetPreferred(row, {-1, AudioRowHeight});
    AddImage(UiObject(name + " Icon", row.GetTransform(),
                      {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {AudioIcon, AudioIcon}}),
             icon, White, false);
    AddLocalizedLabel(
        UiObject(
            name + " Caption", row.GetTransform(),
            {{0, 0}, {1, 1}, {0, 0.5f}, {AudioIcon + 50, 0}, {-(AudioIcon + 50 + AudioToggle.x + 40), 0}}),
        44, White, TextAlignment::Left, key);
    GameObject& toggle = UiObject(name + " Switch", row.GetTransform(),
                                  {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, AudioToggle});
    Engine::Image& image = AddImage(toggle, "Sprites/ToggleOn.svg", White, true);
    auto& button = toggle.AddComponent<Engine::Button>();
    auto& sprite = toggle.AddComponent<VeskoLibrary::UI::SwitchImageSprite>();
    sprite.fields = {true, &image, {"Sprites/ToggleOn.svg"}, {"Sprites/ToggleOff.svg"}, &button};
    return sprite;
}

// The music and sound switches, with the displays that flip them and show their states.
void AddAudioSettings(GameObject& window, Transform& content) {
    AddHeading(content, "Audio Caption", "Settings_Audio");
    auto& sound = AddAudioRow(content, "Sound", "Sprites/IconSound.svg", "Settings_Sound");
    auto& music = AddAudioRow(content, "Music", "Sprites/IconMusic.svg", "Settings_Music");
    auto& display = window.AddComponent<GameSpace::AudioSettingsDisplay>();
    display.fields = {sound.fields._button, music.fields._button};
    window.AddComponent<GameSpace::AudioSettingsImageDisplay>().fields = {&display, &sound, &music};
}

GameUI::SettingsWindow& AddSettingsTemplate(Transform& parent) {
    Transform* content = nullptr;
    auto& window = AddCenteredWindow<GameUI::SettingsWindow>(parent, "Settings", "Window_Settings",
                                                             SettingsPanel, content);
    window.GetGameObject().SetName(SettingsTemplateName);
    // A stack of setting rows: the audio switches join it below the languages.
    auto& stack = content->GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    stack.fields.spacing = 24;
    stack.fields.fitToChildren = false;
    AddHeading(*content, "Language Caption", "Settings_Language");
    GameObject& row =
        UiObject("Language Buttons", *content, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, LanguageButton.y}});
    SetPreferred(row, {-1, LanguageButton.y});
    auto& buttons = row.AddComponent<Engine::HorizontalLayoutGroup>();
    buttons.fields.spacing = LanguageGap;
    const float side = (SettingsPanel.x - 2 * FrameInset - 2 * LanguageButton.x - LanguageGap) / 2;
    buttons.fields.padding = {side, side, 0, 0}; // the pair centred
    buttons.fields.childAlignment = Engine::LayoutAlignment::Center;
    buttons.fields.fitToChildren = false;
    AddLanguageButton(row.GetTransform(), LanguageEnglishName, Engine::SystemLanguage::English,
                      "Language_English");
    AddLanguageButton(row.GetTransform(), LanguageRussianName, Engine::SystemLanguage::Russian,
                      "Language_Russian");
    AddAudioSettings(window.GetGameObject(), *content);
    AddSaveRows(*content);
    AddKeyList(*content);
    return window;
}

// A button of the window bar: an icon over a caption.
Engine::Button& AddBarButton(Transform& bar, const char* name, int slot, int slots, const std::string& icon,
                             const std::string& key) {
    const float left = static_cast<float>(slot) / static_cast<float>(slots);
    const float right = static_cast<float>(slot + 1) / static_cast<float>(slots);
    GameObject& object = UiObject(name, bar,
                                  {{left, 0},
                                   {right, 1},
                                   {0.5f, 0.5f},
                                   {0, -BarButtonInset / 2},
                                   {-2 * BarButtonInset, -3 * BarButtonInset}});
    AddImage(object, "Sprites/BarButton.svg", White, true);
    AddImage(UiObject(std::string(name) + " Icon", object.GetTransform(),
                      {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -8}, {BarIcon, BarIcon}}),
             icon, White, false);
    Engine::TextLabel& label =
        AddLocalizedLabel(UiObject(std::string(name) + " Caption", object.GetTransform(),
                                   {{0, 0}, {1, 0}, {0.5f, 0}, {0, 6}, {-8, 36}}),
                          BarFont, White, TextAlignment::Center, key);
    label.fields.font = BoldFont;
    return object.AddComponent<Engine::Button>();
}

// The settings button beside the level, at the right edge of the top part.
Engine::Button& AddSettingsButton(Transform& top) {
    GameObject& object = UiObject(SettingsButtonName, top,
                                  {{1, 1}, {1, 1}, {1, 1}, {-30, -150}, {SettingsSide, SettingsSide}});
    AddImage(object, "Sprites/BarButton.svg", White, true);
    AddImage(UiObject("Settings Icon", object.GetTransform(), Fill(12)), "Sprites/IconSettings.svg", White,
             false);
    return object.AddComponent<Engine::Button>();
}

} // namespace

GameWindows BuildGameWindows(Transform& hudCanvas, const Hud& hud) {
    GameWindows windows;
    // In the heads-up canvas before the bar, so that they slide out from behind it.
    windows.turrets =
        &AddSlidingWindow<GameUI::ArmamentWindow>(hudCanvas, "Turrets", "Window_Turrets", windows.turretRows);
    windows.modules =
        &AddSlidingWindow<GameUI::ModulesWindow>(hudCanvas, "Modules", "Window_Modules", windows.moduleRows);
    windows.catalysts = &AddSlidingWindow<GameUI::CatalystsWindow>(hudCanvas, "Catalysts", "Window_Catalysts",
                                                                   windows.catalystRows);

    GameObject& canvas = CreateHudCanvas(1, WindowsCanvasName);
    Transform* shopContent = nullptr;
    auto& shop = AddCenteredWindow<Game::UI::ShopWindow>(canvas.GetTransform(), "Shop", "Window_Shop",
                                                         ShopPanel, shopContent);
    AddHeading(*shopContent, "Shop Caption", "Shop_Boosters");
    BuildShopOffers(*shopContent, shop);
    windows.shop = &shop;
    GameObject& popups = UiObject("Popups", canvas.GetTransform(), Fill());
    windows.settingsTemplate = &AddSettingsTemplate(popups.GetTransform());
    GameObject& block = UiObject(BlockPanelName, canvas.GetTransform(), Fill()); // last: above everything
    AddImage(block, "", Clear, true);
    block.SetActive(false);
    auto& storage = canvas.AddComponent<GameUI::WindowsStorage>();
    storage.fields._blockPanel = &block;
    windows.storage = &storage;

    GameObject& bar =
        UiObject(WindowBarName, hudCanvas, {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, WindowBarHeight}});
    AddImage(bar, "Sprites/BottomBarBackground.svg", White, true); // presses on the bar never reach the field
    const struct {
        const char* name;
        const char* icon;
        const char* key;
        Engine::Handle<GameUI::Window> window;
    } entries[] = {{TurretsButtonName, "Sprites/IconTurrets.svg", "Button_Turrets", windows.turrets},
                   {ModulesButtonName, "Sprites/IconModules.svg", "Button_Modules", windows.modules},
                   {CatalystsButtonName, "Sprites/IconCatalysts.svg", "Button_Catalysts", windows.catalysts},
                   {ShopButtonName, "Sprites/IconShop.svg", "Button_Shop", windows.shop}};
    auto& toggles = bar.AddComponent<GameUI::RetractableDisplayingWindow>();
    toggles.fields._windowsStorage = &storage;
    constexpr int slots = static_cast<int>(std::size(entries));
    for (int i = 0; i < slots; ++i) {
        const auto& e = entries[i];
        Engine::Button& button = AddBarButton(bar.GetTransform(), e.name, i, slots, e.icon, e.key);
        toggles.fields._listWindows.push_back({e.window, &button});
        button.GetGameObject().AddComponent<ToggleButtonMark>().fields = {
            &toggles,
            e.window,
            button.GetGameObject().GetComponent<Engine::Image>(),
            {"Sprites/BarButtonActive.svg"},
            {"Sprites/BarButton.svg"}};
    }
    windows.bar = &toggles;

    auto& direct = canvas.AddComponent<GameUI::DisplayingWindows>();
    direct.fields._canvasTransform = &popups.GetTransform();
    direct.fields._listWindows.push_back(
        {GameUI::WindowReferenceType::Template, windows.settingsTemplate,
         &AddSettingsButton(VeskoLibrary::UI::Require(hud.top).GetTransform())});
    windows.directButtons = &direct;
    return windows;
}

} // namespace Idle::Content
