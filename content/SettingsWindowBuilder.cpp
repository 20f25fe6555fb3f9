#include "content/SettingsWindowBuilder.h"

#include "content/BuilderNames.h"
#include "content/GameWindows.h"
#include "content/LanguageButtonMark.h"
#include "content/WindowFrame.h"
#include "engine/LayoutGroup.h"
#include "game/SaveTransferButton.h"
#include "services/ItemLanguage.h"
#include "services/LocalizationTmp.h"
#include "services/NotationButton.h"
#include "state/SaveNotices.h"
#include "ui/AudioSettingsDisplay.h"
#include "ui/AudioSettingsImageDisplay.h"
#include "ui/ComfortSettingsDisplay.h"
#include "ui/FrameRateButton.h"
#include "ui/PanelFit.h"
#include "ui/SwitchImageSprite.h"

#include <string>

namespace Idle::Content {
namespace {

// Sizes in canvas units of the 1080 x 1920 reference.
constexpr Vector2 SettingsPanel{860, 1784}; // its height follows the rows, up to the room (PanelFit)
constexpr float KeyRow = 46;
constexpr float KeyColumn = 300; // the keys' column; what they do takes the rest of the row
constexpr Vector2 LanguageButton{340, 120};
constexpr float LanguageGap = 40;
constexpr float AudioRowHeight = 120;
constexpr Vector2 AudioToggle{200, 100};
constexpr float AudioIcon = 80;
constexpr Vector2 NotationButton{440, 100};

// The keyboard's keys and what they do, one row each, under a heading.
void AddKeyList(Transform& content) {
    AddHeading(content, "Keys Caption", "Settings_Keys");
    const struct {
        const char* keys; // localised when it holds a word
        const char* action;
    } rows[] = {{"Keys_TapKeys", "Keys_Tap"},      {"\u2190 \u2192", "Keys_Levels"},
                {"T", "Window_Turrets"},           {"M", "Window_Modules"},
                {"C", "Window_Catalysts"},         {"S", "Window_Shop"},
                {"1 \u2013 6", "Keys_Multiplier"}, {"R", "Window_Relaunch"},
                {"Esc", "Keys_Escape"}};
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
                              Game::SaveTransferButton::Action action, GameObject& confirmation,
                              GameSpace::LocalizationTmp& result) {
    GameObject& object = UiObject(name, row, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, LanguageButton});
    SetPreferred(object, LanguageButton);
    AddImage(object, "Sprites/ButtonNormal.svg", White, true);
    auto& button = object.AddComponent<Engine::Button>();
    object.AddComponent<Game::SaveTransferButton>().fields = {action, &confirmation, &result};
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
    // How the last export or import went, in the player's language, whole (two lines at most).
    GameObject& line = UiObject(SaveTransferResultName, content, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 84}});
    SetPreferred(line, {-1, 84});
    Engine::TextLabel& resultLabel = AddLabel(line, 32, Caption, TextAlignment::Center);
    resultLabel.fields.fitToRect = true;
    auto& result = line.AddComponent<GameSpace::LocalizationTmp>();
    result.fields._keyLocalization = Game::SaveNoticeKey::Exported; // hidden until an outcome sets its own
    line.SetActive(false);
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
    AddSaveButton(buttons.GetTransform(), ExportButtonName, "Settings_Export", Action::Export, question, result);
    AddSaveButton(buttons.GetTransform(), ImportButtonName, "Settings_Import", Action::Import, question, result);
    AddSaveButton(confirm.GetTransform(), ConfirmImportButtonName, "Settings_ConfirmImport",
                  Action::ConfirmImport, question, result);
    question.SetActive(false);
}

// A row of the settings window: an icon and a caption at the left, a toggle at the right that
// shows the switch's state by its sprite (the audio and comfort switches).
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

// A row like the sound and music ones: the caption at the left, at the right a button that steps a
// setting, its label showing the value in use; returns the button's object.
GameObject& AddStepRow(Transform& content, const std::string& name, const char* captionKey,
                       const char* buttonName, Engine::TextLabel*& label) {
    GameObject& row = UiObject(name + " Row", content, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, AudioRowHeight}});
    SetPreferred(row, {-1, AudioRowHeight});
    AddLocalizedLabel(UiObject(name + " Caption", row.GetTransform(),
                               {{0, 0}, {1, 1}, {0, 0.5f}, {20, 0}, {-(NotationButton.x + 60), 0}}),
                      44, White, TextAlignment::Left, captionKey);
    GameObject& object =
        UiObject(buttonName, row.GetTransform(), {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, NotationButton});
    AddImage(object, "Sprites/ButtonNormal.svg", White, true);
    object.AddComponent<Engine::Button>();
    label = &AddLabel(UiObject(std::string(buttonName) + " Label", object.GetTransform(), Fill(10)), 36, White,
                      TextAlignment::Center, "");
    label->fields.font = BoldFont;
    label->fields.wrap = false;
    label->fields.fitToRect = true;
    return object;
}

// The notation of the numbers: the button steps it and shows a sample amount in it.
void AddNotationRow(Transform& content) {
    Engine::TextLabel* label = nullptr;
    GameObject& button = AddStepRow(content, "Notation", "Settings_Notation", NotationButtonName, label);
    button.AddComponent<GameSpace::NotationButton>().fields._tmpValue = label;
}

// The frame rate the game asks for (kept in the preferences).
void AddFrameRateRow(Transform& content) {
    Engine::TextLabel* label = nullptr;
    GameObject& button = AddStepRow(content, "Frame Rate", "Settings_FrameRate", FrameRateButtonName, label);
    button.AddComponent<GameUI::FrameRateButton>().fields._tmpValue = label;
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

// The switches of the kill's camera shake and screen flash.
void AddComfortSettings(GameObject& window, Transform& content) {
    AddHeading(content, "Comfort Caption", "Settings_Comfort");
    auto& shake = AddAudioRow(content, "Shake", "Sprites/IconShake.svg", "Settings_Shake");
    auto& flash = AddAudioRow(content, "Flash", "Sprites/IconFlash.svg", "Settings_Flash");
    window.AddComponent<GameUI::ComfortSettingsDisplay>().fields = {&shake, &flash};
}

} // namespace

GameUI::SettingsWindow& AddSettingsTemplate(Transform& parent, const CareerWindows& career) {
    Transform* content = nullptr;
    auto& window = AddCenteredWindow<GameUI::SettingsWindow>(parent, "Settings", "Window_Settings",
                                                             SettingsPanel, content);
    window.GetGameObject().SetName(SettingsTemplateName);
    // A stack of setting rows that scrolls when it is taller than the room the panel may take; the
    // panel is as tall as the rows ask, up to that room.
    Transform& rows = AddRowList(*content, "Settings");
    auto& stack = *rows.GetGameObject().GetComponent<Engine::VerticalLayoutGroup>();
    stack.fields.spacing = 16;
    auto& fit = *window.GetGameObject().GetComponent<GameUI::PanelFit>();
    fit.fields.scaled = {};
    fit.fields.rows = &stack;
    fit.fields.chrome = FrameChrome;
    content = &rows;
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
    AddNotationRow(*content);
    AddFrameRateRow(*content);
    AddAudioSettings(window.GetGameObject(), *content);
    AddComfortSettings(window.GetGameObject(), *content);
    AddCareerButtons(*content, career);
    AddSaveRows(*content);
    AddKeyList(*content);
    return window;
}

} // namespace Idle::Content
