/*
 * Builds the relaunch, statistics and achievements windows, the settings buttons that open them
 * and the toast for achievements. Each private window builder puts a display component on its
 * window, gives it the labels to fill and stores the handles in CareerWindows. That struct sets
 * the order of calls: BuildCareerWindows comes first, AddCareerButtons copies the window handles
 * out of it, and WireCareerWindows comes last, because it links the displays and the toast to an
 * initializer and a relauncher that must exist by then.
 */
#include "content/CareerWindows.h"

#include "content/BuilderNames.h"
#include "content/Hud.h"
#include "content/WindowFrame.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/LayoutGroup.h"
#include "ui/OpenWindowButton.h"
#include "ui/Reference.h"
#include "upgrades/CareerData.h"

#include <string>

namespace Idle::Content {
namespace {

// Sizes in canvas units of the 1080 x 1920 reference.
constexpr Vector2 RelaunchPanel{860, 1100};
constexpr Vector2 StatisticsPanel{960, 1180};
constexpr Vector2 AchievementsPanel{960, 1500};
constexpr Vector2 WideButton{560, 120};
// The settings row holds three of these with two gaps of 20, so it needs 3 x 250 + 2 x 20 = 790
// units of width.
constexpr Vector2 SettingsButton{250, 120};
// The heading and ten rows with gaps of 6 take 11 x 84 + 10 x 6 = 984 units of the panel's 1180;
// one more row costs 90.
constexpr float TableRow = 84;
constexpr float AchievementRow = 96;

// A line of text in a vertical stack.
Engine::TextLabel& AddStackLabel(Transform& content, const std::string& name, float height, float size,
                                 Engine::Color color) {
    GameObject& object = UiObject(name, content, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, height}});
    // The rectangle and the preferred size get the same height, so the two must be changed
    // together.
    SetPreferred(object, {-1, height});
    Engine::TextLabel& label = AddLabel(object, size, color, TextAlignment::Center);
    label.fields.fitToRect = true;
    return label;
}

// A button with a bold label (the localised text of key, or set by a display when key is empty),
// centred in a row of a vertical stack.
GameObject& AddStackButton(Transform& content, const std::string& name, Vector2 size, Engine::TextLabel*& label,
                           const std::string& key = {}) {
    // The stack lays out this full-width row, and the button centred inside it keeps its own
    // width.
    GameObject& row = UiObject(name + " Row", content, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, size.y}});
    SetPreferred(row, {-1, size.y});
    GameObject& object = UiObject(name, row.GetTransform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size});
    AddImage(object, "Sprites/ButtonNormal.svg", White, true);
    object.AddComponent<Engine::Button>();
    GameObject& text = UiObject(name + " Label", object.GetTransform(), Fill(10));
    // label is an output parameter: the caller's pointer is set here, whatever it held before.
    label = key.empty() ? &AddLabel(text, 38, White, TextAlignment::Center)
                        : &AddLocalizedLabel(text, 38, White, TextAlignment::Center, key);
    label->fields.font = BoldFont;
    label->fields.fitToRect = true;
    // Returns the button and not its row, because the callers look up or add components beside
    // Engine::Button.
    return object;
}

// Puts the layout on the content's own object, so its direct children become the rows. The
// relaunch window nests one such stack in another.
Engine::VerticalLayoutGroup& Stack(Transform& content, float spacing) {
    auto& stack = content.GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    stack.fields.spacing = spacing;
    stack.fields.fitToChildren = false;
    return stack;
}

// Relaunching takes two buttons: the first carries the action Ask, the second, inside the hidden
// question, the action Confirm, and both hold the question. With the question shown, the rows take
// 70 + 420 + 120 + 220 units and three gaps of 24, which is 902 of the panel's 1100.
void BuildRelaunch(Transform& popups, CareerWindows& windows) {
    // AddCenteredWindow takes this by reference and sets it, so it must not be used before that
    // call.
    Transform* content = nullptr;
    auto& window = AddCenteredWindow<Game::UI::PopupWindow>(popups, "Relaunch", "Window_Relaunch", RelaunchPanel, content);
    Stack(*content, 24);
    auto& display = window.GetGameObject().AddComponent<Game::RelaunchDisplay>();
    display.fields.owned = &AddStackLabel(*content, "Relaunch Owned", 70, 40, Caption);
    Engine::TextLabel& info = AddStackLabel(*content, "Relaunch Info", 420, 34, White);
    info.fields.fitToRect = true;
    Engine::TextLabel* label = nullptr;
    GameObject& ask = AddStackButton(*content, RelaunchButtonName, WideButton, label);
    // Holds 70 units of text, a gap of 20 and a button of 120, so 210 of its 220 units are used.
    GameObject& question = UiObject("Relaunch Confirmation", *content, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 220}});
    SetPreferred(question, {-1, 220});
    Stack(question.GetTransform(), 20);
    GameObject& asking = UiObject("Relaunch Question", question.GetTransform(), {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 70}});
    SetPreferred(asking, {-1, 70});
    AddLocalizedLabel(asking, 36, White, TextAlignment::Center, "Relaunch_Question");
    Engine::TextLabel* confirmLabel = nullptr;
    GameObject& confirm =
        AddStackButton(question.GetTransform(), ConfirmRelaunchButtonName, WideButton, confirmLabel, "Relaunch_Confirm");
    // Starts hidden, so the confirm button is out of reach until the question is shown.
    question.SetActive(false);
    display.fields.info = &info;
    display.fields.buttonLabel = label;
    display.fields.button = ask.GetComponent<Engine::Button>();
    display.fields.confirmation = &question;
    auto& askButton = ask.AddComponent<Game::RelaunchButton>();
    // The empty middle member is the relauncher, which WireCareerWindows sets later for both
    // buttons.
    askButton.fields = {Game::RelaunchButton::Action::Ask, {}, &question};
    auto& confirmButton = confirm.AddComponent<Game::RelaunchButton>();
    confirmButton.fields = {Game::RelaunchButton::Action::Confirm, {}, &question};
    windows.relaunch = &window;
    windows.relaunchDisplay = &display;
    windows.askButton = &askButton;
    windows.confirmButton = &confirmButton;
}

// One row of the statistics table: a caption and two values.
// The heading row names the columns by runKey and totalKey; the others leave them to the display.
Game::StatisticsDisplay::Row AddTableRow(Transform& content, const std::string& name, const std::string& key,
                                         const char* runKey = nullptr, const char* totalKey = nullptr) {
    // The run key alone marks a heading, so callers must give both column keys or neither.
    const bool heading = runKey != nullptr;
    GameObject& row = UiObject(name + " Row", content, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, TableRow}});
    SetPreferred(row, {-1, TableRow});
    const float size = heading ? 34 : 36;
    if (!key.empty())
        AddLocalizedLabel(UiObject(name + " Caption", row.GetTransform(), {{0, 0}, {0.44f, 1}, {0, 0.5f}, {10, 0}, {-10, 0}}),
                          size, Caption, TextAlignment::Left, key);
    // The columns take 44, 28 and 28 % of the width. Each value cell ends 10 units before its
    // column does, which keeps the right-aligned numbers off the next column.
    GameObject& runCell = UiObject(name + " Run", row.GetTransform(), {{0.44f, 0}, {0.72f, 1}, {0, 0.5f}, {}, {-10, 0}});
    GameObject& totalCell = UiObject(name + " Total", row.GetTransform(), {{0.72f, 0}, {1, 1}, {0, 0.5f}, {}, {-10, 0}});
    if (heading) {
        AddLocalizedLabel(runCell, size, Caption, TextAlignment::Right, runKey).fields.font = BoldFont;
        AddLocalizedLabel(totalCell, size, Caption, TextAlignment::Right, totalKey).fields.font = BoldFont;
        // A heading has no values to fill. BuildStatistics drops this empty row, so the display's
        // list starts with the first real statistic.
        return {};
    }
    Engine::TextLabel& run = AddLabel(runCell, size, White, TextAlignment::Right);
    Engine::TextLabel& total = AddLabel(totalCell, size, White, TextAlignment::Right);
    for (Engine::TextLabel* label : {&run, &total}) label->fields.fitToRect = true;
    return {&run, &total};
}

void BuildStatistics(Transform& popups, CareerWindows& windows) {
    Transform* content = nullptr;
    auto& window =
        AddCenteredWindow<Game::UI::PopupWindow>(popups, "Statistics", "Window_Statistics", StatisticsPanel, content);
    Stack(*content, 6);
    (void)AddTableRow(*content, "Statistics Heading", "", "Statistics_Run", "Statistics_Total");
    auto& display = window.GetGameObject().AddComponent<Game::StatisticsDisplay>();
    // The display gets pairs of labels without names, so this order has to match the one in which
    // it fills its rows. There must be exactly RowCount keys: too many don't compile, and too few
    // leave null pointers at the end, from which the loop can't make strings.
    const char* keys[Game::StatisticsDisplay::RowCount] = {
        "Statistics_TimePlayed", "Statistics_Taps",         "Statistics_Kills",         "Statistics_Bosses",
        "Statistics_HighestLevel", "Statistics_CoinsEarned", "Statistics_GrolsEarned", "Statistics_Videos",
        "Statistics_Relaunches", "Statistics_Cores"};
    // The key serves both as the object's name and as the caption's text key.
    for (const char* key : keys) display.fields.rows.push_back(AddTableRow(*content, key, key));
    windows.statistics = &window;
    windows.statisticsDisplay = &display;
}

// Uses no stack: the summary is pinned to the top 70 units, and the list's area, anchored at the
// bottom, is 90 units shorter than the content, which leaves a gap of 20 between them.
void BuildAchievements(Transform& popups, CareerWindows& windows) {
    Transform* content = nullptr;
    auto& window = AddCenteredWindow<Game::UI::PopupWindow>(popups, "Achievements", "Window_Achievements",
                                                            AchievementsPanel, content);
    auto& display = window.GetGameObject().AddComponent<Game::AchievementsDisplay>();
    GameObject& summary = UiObject("Achievements Summary", *content, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 70}});
    display.fields.summary = &AddLabel(summary, 36, Caption, TextAlignment::Center);
    display.fields.summary.Get()->fields.fitToRect = true;
    GameObject& area = UiObject("Achievements Area", *content, {{0, 0}, {1, 1}, {0.5f, 0}, {}, {0, -90}});
    Transform& rows = AddRowList(area.GetTransform(), "Achievements");
    // The two looks of a row. Rows are built with the open one, so the sprite named there and the
    // one in the loop below should stay the same.
    display.fields.earned = {"Sprites/ButtonNormal.svg"};
    display.fields.open = {"Sprites/RowBackground.svg"};
    for (const Game::AchievementData& data : Game::Data::LoadAchievements()) {
        const std::string name = "Achievement " + data.Id;
        GameObject& row = UiObject(name, rows, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, AchievementRow}});
        SetPreferred(row, {-1, AchievementRow});
        Engine::Image& background = AddImage(row, "Sprites/RowBackground.svg", White, false);
        // The name starts 24 units in and ends at 70 % of the width; the progress takes the rest,
        // up to 24 units before the right edge.
        AddLocalizedLabel(UiObject(name + " Name", row.GetTransform(), {{0, 0}, {0.7f, 1}, {0, 0.5f}, {24, 0}, {-24, 0}}),
                          34, White, TextAlignment::Left, data.NameKeyLoc);
        Engine::TextLabel& progress =
            AddLabel(UiObject(name + " Progress", row.GetTransform(), {{0.7f, 0}, {1, 1}, {0, 0.5f}, {}, {-24, 0}}), 34,
                     White, TextAlignment::Right);
        progress.fields.fitToRect = true;
        progress.fields.wrap = false;
        // The Id goes along with the labels, so a row can be matched to its achievement without
        // relying on its position.
        display.fields.rows.push_back({data.Id, &progress, &background});
    }
    windows.achievements = &window;
    windows.achievementsDisplay = &display;
}

} // namespace

// The handles start empty and each builder fills its own.
CareerWindows BuildCareerWindows(Transform& popups) {
    CareerWindows windows;
    BuildRelaunch(popups, windows);
    BuildStatistics(popups, windows);
    BuildAchievements(popups, windows);
    return windows;
}

// The windows must be built before this call: each button gets a copy of a window handle, and a
// handle filled in later would not reach it.
void AddCareerButtons(Transform& content, const CareerWindows& windows) {
    GameObject& row = UiObject("Career Buttons", content, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, SettingsButton.y}});
    SetPreferred(row, {-1, SettingsButton.y});
    auto& layout = row.AddComponent<Engine::HorizontalLayoutGroup>();
    layout.fields.spacing = 20;
    layout.fields.childAlignment = Engine::LayoutAlignment::Center;
    layout.fields.fitToChildren = false;
    const struct {
        const char* name;
        const char* key;
        Engine::Handle<Game::UI::PopupWindow> window;
    } buttons[] = {{OpenRelaunchButtonName, "Settings_Relaunch", windows.relaunch},
                   {StatisticsButtonName, "Settings_Statistics", windows.statistics},
                   {AchievementsButtonName, "Settings_Achievements", windows.achievements}};
    for (const auto& b : buttons) {
        GameObject& object = UiObject(b.name, row.GetTransform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, SettingsButton});
        SetPreferred(object, SettingsButton);
        AddImage(object, "Sprites/ButtonNormal.svg", White, true);
        object.AddComponent<Engine::Button>();
        object.AddComponent<Game::UI::OpenWindowButton>().fields.window = b.window;
        AddLocalizedLabel(UiObject(std::string(b.name) + " Label", object.GetTransform(), Fill(10)), 26, White,
                          TextAlignment::Center, b.key)
            .fields.font = BoldFont;
    }
}

// Inside the pill, clear of its rounded ends.
const Place ToastText{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-60, -28}};

// The component sits on the holder and not on the panel, so the panel can be hidden without
// switching off the component that controls it.
Game::AchievementToast& BuildAchievementToast(Transform& hudCanvas) {
    GameObject& holder = UiObject(AchievementToastName, hudCanvas, Fill());
    auto& toast = holder.AddComponent<Game::AchievementToast>();
    // Beside the reward button, under the field: it hides neither the enemy, its turrets nor a figure
    // of the heads-up display (a save notice there waits under it for the toast's few seconds).
    GameObject& panel = UiObject("Achievement Toast Panel", holder.GetTransform(), BesideRewardButton());
    AddImage(panel, "Sprites/RewardPillActive.svg", White, false);
    // ToastText leaves 30 units free at each end of the panel and 14 above and below.
    Engine::TextLabel& label = AddLabel(UiObject("Achievement Toast Text", panel.GetTransform(), ToastText), 34, White,
                                        TextAlignment::Center);
    label.fields.font = BoldFont;
    label.fields.fitToRect = true;
    toast.fields.panel = &panel;
    toast.fields.group = &panel.AddComponent<Engine::CanvasGroup>();
    // Lets taps through to whatever lies under the toast.
    toast.fields.group.Get()->fields.blocksRaycasts = false;
    toast.fields.label = &label;
    return toast;
}

// Completes the links that the builders leave open, so it has to run before the displays and
// buttons are used. The relaunch display and its two buttons get the relauncher, the achievements
// display and the toast get the initializer, and the statistics display gets both.
void WireCareerWindows(const CareerWindows& windows, Game::AchievementToast& toast,
                       Game::GameSceneInitializer& initializer, Game::Relauncher& relauncher) {
    using VeskoLibrary::UI::Require;
    Require(windows.relaunchDisplay).fields.relauncher = &relauncher;
    Require(windows.askButton).fields.relauncher = &relauncher;
    Require(windows.confirmButton).fields.relauncher = &relauncher;
    Require(windows.statisticsDisplay).fields.initializer = &initializer;
    Require(windows.statisticsDisplay).fields.relauncher = &relauncher;
    Require(windows.achievementsDisplay).fields.initializer = &initializer;
    toast.fields.initializer = &initializer;
}

} // namespace Idle::Content
