/*
 * Checks the windows of the shipped game scene and the language tables behind their texts:
 * translation, fit, number notation, frame rate, switches, scrolling and the messages of export
 * and import. The tests store a language, start the game, drive it by scripted clicks and then
 * compare labels, sprites and rectangles with the stored preferences or the tables. A choice that
 * must outlast the run is checked by a restart that reads the preferences back from disk. Objects
 * are looked up by name among the active ones, so a window has to be open, and its animation over,
 * before its contents are read or clicked.
 */
#include "tests/content/TextFit.h"
#include "tests/game/GameFixture.h"

#include "content/GameWindows.h"
#include "engine/Clipboard.h"
#include "engine/Graphic.h"
#include "engine/InputScript.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/ScrollView.h"
#include "services/DataLocalization.h"
#include "services/Localization.h"
#include "services/LocalizationTmp.h"
#include "ui/WindowsStorage.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

using Engine::GameObject;
using Engine::SystemLanguage;
using Engine::World;
using namespace Idle::Content;

namespace {

// Reads one language file into a map and checks it on the way. A key that comes twice fails at
// emplace, which keeps the first text; an empty text fails too. Both are expectations, not
// assertions, so the reading goes on and one run reports all such entries.
std::map<std::string, std::string> ShippedTable(const std::string& language) {
    std::ifstream file(Engine::Resources::Root() / "Localization" / (language + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    std::map<std::string, std::string> table;
    for (const auto& item : DataLocalization::Parse(text.str(), language).Data) {
        EXPECT_TRUE(table.emplace(item.Key, item.Value).second)
            << language << " holds " << item.Key << " twice";
        EXPECT_FALSE(item.Value.empty()) << language << " " << item.Key;
    }
    return table;
}

// The shipped game scene with its windows, started in a chosen language.
class GameWindowsTest : public GameFixture {
protected:
    // The language is stored before the game starts, because the start reads it. A test that calls
    // Restart instead gets whatever the game itself stored.
    void Start(SystemLanguage language) {
        prefs->SetInt("language", static_cast<int>(language));
        StartGame();
    }

    // Runs frames until the script is done, at most 10000 of them, and one more so that the last
    // command shows in the labels before they are read.
    void Play(const std::string& script) {
        backend->SetScript(Engine::InputScript::Parse(script, "windows.input"));
        for (int i = 0; i < 10000 && !backend->ScriptFinished(); ++i) app->Frame();
        app->Frame();
    }

    // Quits, keeps the preferences on disk and starts the game again from them, as a next start would.
    void Restart() {
        // The order matters: the game quits and is destroyed while its preferences still exist,
        // and only then are they saved and read again from the same file. What was never stored is
        // lost here, as it would be between two real runs.
        Quit();
        app.reset();
        ASSERT_TRUE(prefs->Save());
        // The path is read from the old object before the assignment destroys it. The new one is
        // installed straight after, so that the game starts on live preferences.
        prefs = std::make_unique<Engine::Preferences>(prefs->File());
        Engine::Preferences::Install(prefs.get());
        // Quitting leaves a process-wide mark on the singletons, which has to be cleared before a
        // second game starts in the same process.
        Singleton<>::ResetQuittingForNewRun();
        StartGame();
    }

    static const std::string& Text(const std::string& object) {
        GameObject* found = World::Current().FindActiveObject(object);
        // Throwing fails the test with the object's name, where a null pointer would crash the
        // whole run.
        if (!found) throw std::logic_error("no active " + object);
        return found->GetComponent<Engine::TextLabel>()->Text();
    }

    // Every label on an active object holds its whole text at its own size (on one line, but for
    // those made to wrap and shrink into their box).
    static void ExpectLabelsFit(const std::string& language) {
        for (auto* label : World::Current().FindObjectsOfType<Engine::TextLabel>()) {
            const auto& rect = *label->GetGameObject().GetRectTransform();
            const float ppu = rect.PixelsPerUnit();
            // Both flags are needed to be excused from the width check: a label that only wraps
            // must still fit on one line. The excused ones are still checked for cut text below.
            const bool severalLines = label->fields.wrap && label->fields.fitToRect;
            if (!severalLines) {
                // The width in ems times the font size gives canvas units, and the pixels per unit
                // turn those into screen pixels. A text of 5 ems at size 20 and 2 pixels per unit
                // needs a rectangle at least 200 pixels wide.
                EXPECT_LE(WidthInEms(label->Text()) * label->fields.fontSize * ppu, rect.WorldRect().width)
                    << label->GetGameObject().Name() << " \"" << label->Text() << "\" in " << language;
            }
            EXPECT_FALSE(label->Layout().truncated) << label->GetGameObject().Name() << " in " << language;
        }
    }

    // Null when no window is open, so callers check for that before they ask for its name.
    static Idle::Game::UI::Window* OpenToggleWindow() {
        return World::Current().FindObjectsOfType<Idle::Game::UI::WindowsStorage>().front()->ActiveWindow();
    }
};

TEST(ShippedTables, HoldTheSameKeysWithTextsForEveryEnemyAndEveryTurretCatalystAndBooster) {
    const auto english = ShippedTable("English");
    const auto russian = ShippedTable("Russian");
    std::set<std::string> keys;
    for (const auto& [key, value] : english) keys.insert(key);
    // This shows only that Russian has no key of its own. Together with the equal sizes below it
    // proves the two key sets the same: a key missing from Russian would leave it one entry short.
    for (const auto& [key, value] : russian) EXPECT_TRUE(keys.contains(key)) << key << " is only Russian";
    EXPECT_EQ(english.size(), russian.size());
    for (const auto& enemy : Engine::Resources::LoadAll("Data/Enemy")) {
        // The key comes from each enemy's own data file, so a newly added enemy is checked without
        // a change here. The turrets, catalysts and boosters below are listed by hand and need
        // one.
        const std::string key = nlohmann::json::parse(enemy.text).at("NameEnemyKeyLoc");
        EXPECT_TRUE(english.contains(key)) << enemy.path;
    }
    std::vector<std::string> names;
    for (int i = 1; i <= 25; ++i) names.push_back("Armament_Turret" + std::to_string(i));
    for (const char* c : {"TapDamage", "MainDamage", "CoinMiner", "GrolMiner"})
        names.push_back(std::string("Catalyst_") + c);
    for (const char* b :
         {"AdsCoins", "DoubleCoins", "TripleCoins", "FourfoldCoins", "FivefoldCoins", "TenfoldCoins"})
        names.push_back(std::string("Booster_") + b);
    for (const auto& name : names) EXPECT_TRUE(english.contains(name)) << name;
}

TEST_F(GameWindowsTest, EveryLocalisedTextOfTheSceneHasItsKeyInTheTable) {
    Start(SystemLanguage::English);
    // Opened first so that the texts of the settings, which are made anew for each opening, are in
    // the scene when it is walked.
    Play("click Settings Button\nwait 0.5\n");
    const auto english = ShippedTable("English");
    int keys = 0;
    for (Engine::Scene* scene : World::Current().LoadedScenes()) {
        for (GameObject* root : scene->Roots()) {
            for (auto* item : root->GetComponentsInChildren<Idle::GameSpace::LocalizationTmp>(true)) {
                EXPECT_TRUE(english.contains(item->fields._keyLocalization)) << item->fields._keyLocalization;
                ++keys;
            }
            for (auto* window : root->GetComponentsInChildren<Idle::Game::UI::Window>(true)) {
                EXPECT_TRUE(english.contains(window->KeyLocalizationNameWindow()))
                    << window->GetGameObject().Name();
            }
        }
    }
    // Guards against a walk that finds few texts or none, which would otherwise pass with nothing
    // checked.
    EXPECT_GE(keys, 12);
}

TEST_F(GameWindowsTest, TheLanguageButtonChangesEveryVisibleTextAtOnceAndTheChoiceStaysForTheNextStart) {
    Start(SystemLanguage::English);
    Play("click Settings Button\nwait 0.5\n");
    EXPECT_EQ(Text("Settings Title"), "Settings");
    // This caption belongs to the button bar, not to the settings, so its change below shows that
    // the new language also reaches texts outside the open window.
    EXPECT_EQ(Text("Catalysts Button Caption"), "Catalysts");
    ExpectLabelsFit("English");
    Play("click Language Russian\n");
    EXPECT_EQ(Text("Settings Title"), "Настройки");
    EXPECT_EQ(Text("Language Caption"), "Язык");
    EXPECT_EQ(Text("Catalysts Button Caption"), "Катализаторы");
    EXPECT_EQ(Text("Level Caption"), "УРОВЕНЬ");
    EXPECT_EQ(Text("DPS Caption"), "Урон в секунду");
    ExpectLabelsFit("Russian");
    const auto russian = ShippedTable("Russian");
    // Goes over the active texts one by one, which catches a label that missed the change even if
    // it is not named above. A key missing from the table throws at this point.
    for (auto* item : World::Current().FindObjectsOfType<Idle::GameSpace::LocalizationTmp>())
        EXPECT_EQ(item->GetGameObject().GetComponent<Engine::TextLabel>()->Text(),
                  russian.at(item->fields._keyLocalization));
    Play("click Close Button\nwait 0.5\n");
    EXPECT_EQ(World::Current().FindObjectsOfType<Idle::Game::UI::SettingsWindow>().size(), 0u);

    Restart();
    // Restart sets no language, so Russian can only come from what the button stored.
    EXPECT_EQ(Idle::GameSpace::Localization::Instance()->Language(), SystemLanguage::Russian);
    Play("click Turrets Button\nwait 0.5\n");
    EXPECT_EQ(Text("Turrets Title"), "Турели");
    ExpectLabelsFit("Russian");
}

TEST_F(GameWindowsTest, TheNotationButtonStepsEveryNumberAtOnceAndTheChoiceStaysForTheNextStart) {
    StoreLocalGame(200); // an enemy of some millions of health: "x,xxxK" grouped
    Start(SystemLanguage::English);
    Play("click Settings Button\nwait 0.5\n");
    // The button shows the same sample, 1.5 billion, in each notation: 1,500M, then 1.50B, then
    // 1.50e9. The health value is checked beside it to show that numbers outside the window change
    // as well.
    EXPECT_EQ(Text("Notation Button Label"), "Grouped  1,500M");
    EXPECT_NE(Text("Health Value").find("K /"), std::string::npos) << Text("Health Value");
    // Showing the default must not store it. The key appears with the first press, which moves
    // from 0 to 1.
    EXPECT_FALSE(prefs->HasKey("Notation"));
    Play("click Notation Button\n");
    EXPECT_EQ(Text("Notation Button Label"), "Short  1.50B");
    EXPECT_NE(Text("Health Value").find("M /"), std::string::npos) << Text("Health Value");
    EXPECT_EQ(prefs->GetInt("Notation", -1), 1); // one press from a new game stores 1
    Play("click Notation Button\n");
    EXPECT_EQ(Text("Notation Button Label"), "Scientific  1.50e9");
    EXPECT_NE(Text("Health Value").find("e6 /"), std::string::npos) << Text("Health Value");
    Play("click Language Russian\n");
    // The language changes the name of the notation and also the decimal mark, from 1.50 to 1,50,
    // while the stored choice stays 2.
    EXPECT_EQ(Text("Notation Button Label"), "Научная  1,50e9");
    ExpectLabelsFit("Russian");
    EXPECT_EQ(prefs->GetInt("Notation", -1), 2);

    Restart();
    // Read before any window is opened: the stored notation must apply from the start, not once
    // the settings are shown.
    EXPECT_NE(Text("Health Value").find("e6 /"), std::string::npos) << Text("Health Value");
    Play("click Settings Button\nwait 0.5\nclick Notation Button\n");
    // From 2 the next press wraps to the first notation. Russian groups thousands with a no-break
    // space, written as an escape because it looks like a plain space.
    EXPECT_EQ(Text("Notation Button Label"), "Полная  1\u00A0500M"); // and round again
}

TEST_F(GameWindowsTest, TheFrameRateButtonStepsThroughTheRatesAskedForAndKept) {
    Start(SystemLanguage::English);
    Play("click Settings Button\nwait 0.5\n");
    EXPECT_EQ(Text("Frame Rate Button Label"), "300 fps");
    // Starts after the default of 300 and ends on it, so four presses prove the full round. Each
    // press must change the label, the running game and the stored value together.
    for (const int rate : {144, 60, 30, 300}) {
        Play("click Frame Rate Button\n");
        EXPECT_EQ(Text("Frame Rate Button Label"), std::to_string(rate) + " fps");
        EXPECT_EQ(app->TargetFrameRate(), rate);
        EXPECT_EQ(prefs->GetInt("FrameRate", -1), rate);
    }
    // One more press goes from 300 to 144, and the language change must then reword the label
    // without another press.
    Play("click Frame Rate Button\nclick Language Russian\n");
    EXPECT_EQ(Text("Frame Rate Button Label"), "144 кадр/с");
    ExpectLabelsFit("Russian");
}

TEST_F(GameWindowsTest, PressesDuringAWindowsAnimationDoNotReachTheBar) {
    Start(SystemLanguage::English);
    // The second click comes while the turrets are still opening and must be dropped. Had it been
    // kept for later, the modules would be the active window after the wait.
    Play("click Turrets Button\nclick Modules Button\nwait 0.6\n");
    ASSERT_NE(OpenToggleWindow(), nullptr);
    EXPECT_EQ(OpenToggleWindow()->GetGameObject().Name(), "Turrets Window");
    // The panel that holds off presses must be gone once the animation is over, or the next click
    // on the bar would be lost as well.
    EXPECT_EQ(World::Current().FindActiveObject(BlockPanelName), nullptr);
    // The wait is longer than the one above because two animations run one after the other.
    Play("click Modules Button\nwait 0.9\n"); // closes the turrets, then opens the modules
    EXPECT_EQ(OpenToggleWindow()->GetGameObject().Name(), "Modules Window");
    EXPECT_EQ(World::Current().FindActiveObject("Turrets Panel"), nullptr);
    Play("click Close Button\nwait 0.5\nclick Shop Button\nwait 0.5\n");
    EXPECT_EQ(OpenToggleWindow()->GetGameObject().Name(), "Shop Window");
    ExpectLabelsFit("English");
    Play("click Close Button\nwait 0.5\n");
    EXPECT_EQ(OpenToggleWindow(), nullptr);
    EXPECT_EQ(World::Current().FindActiveObject("Shop Window"), nullptr); // its backdrop is gone
}

} // namespace

TEST_F(GameWindowsTest, TheSettingsStayInsideTheScreenAndScrollToTheirLastRowAtEveryWindowSize) {
    Start(SystemLanguage::English);
    const auto objectOf = [](const std::string& name) -> GameObject& {
        GameObject* object = World::Current().FindActiveObject(name);
        if (!object) throw std::logic_error("no active " + name);
        return *object;
    };
    const auto rectOf = [&objectOf](const std::string& name) {
        return objectOf(name).GetRectTransform()->WorldRect();
    };
    // Covers a square, a very short and two very tall screens beside the usual 9:16 shape, and the
    // same shape at more than one resolution: 540x1200 and 1080x2400 are both 9:20.
    for (const auto& [width, height] :
         {std::pair{540, 960}, {960, 960}, {720, 1280}, {540, 1200}, {1080, 2400}, {540, 700}}) {
        Engine::Screen::SetSize(width, height);
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        // With the import question shown, the tallest the settings get.
        Play("click Settings Button\nwait 1\n");
        // Looked up again for each size, since every opening makes a new copy of the window.
        Engine::ScrollView* view = objectOf("Settings List").GetComponent<Engine::ScrollView>();
        ASSERT_NE(view, nullptr) << "the settings do not scroll";
        // The buttons can lie below the visible part of the list, where a click would not reach
        // them.
        view->ScrollIntoView(*objectOf("Save Buttons").GetRectTransform());
        // The export puts a real save on the clipboard. Without it the import would find nothing
        // to load and would not ask its question.
        Play("click Export Button\nclick Import Button\nwait 0.3\n");
        ASSERT_NE(World::Current().FindActiveObject("Import Question"), nullptr) << size;
        const Engine::Rect panel = rectOf("Settings Panel");
        EXPECT_TRUE(panel.x >= 0 && panel.y >= 0 && panel.x + panel.width <= static_cast<float>(width) &&
                    panel.y + panel.height <= static_cast<float>(height))
            << size;
        const Engine::Rect list = rectOf("Settings List");
        Play("wheel 270 480 -60\nwait 0.1\n"); // far past the end
        const Engine::Rect last = rectOf("Key Keys_Escape Row");
        // Both edges of the row must lie within the list, with half a pixel allowed for rounding.
        // For a list from 100 to 500, the row may reach from 99.5 to 500.5.
        EXPECT_GE(last.y, list.y - 0.5f) << size << ": the last row is out of reach";
        EXPECT_LE(last.y + last.height, list.y + list.height + 0.5f) << size;
        // Closes the settings so that the next size starts from the game screen and lays the
        // window out afresh.
        Play("key escape\nwait 1\n");
        ASSERT_EQ(World::Current().FindActiveObject("Settings Panel"), nullptr) << size;
    }
    Engine::Screen::SetSize(540, 960); // the screen is process-wide
}

TEST_F(GameWindowsTest, OnePressOfTheShakeAndFlashSwitchesFromANewGameStoresThemOffAndTheirTogglesShowIt) {
    Start(SystemLanguage::English);
    const auto toggleSprite = [](const char* name) {
        return World::Current().FindActiveObject(name)->GetComponent<Engine::Image>()->GetSprite().path;
    };
    // Opens the settings and scrolls to the switches, which a script can click only while they are
    // in view. The second is long enough for the opening animation to end.
    const auto open = [this] {
        Play("click Settings Button\nwait 1\n");
        auto* view = World::Current().FindActiveObject("Settings List")->GetComponent<Engine::ScrollView>();
        view->ScrollIntoView(*World::Current().FindActiveObject("Flash Switch")->GetRectTransform());
    };
    open();
    EXPECT_EQ(toggleSprite("Shake Switch"), "Sprites/ToggleOn.svg");
    // The switch shows on although nothing is stored, so the first press must count from on and
    // store 0. Counting from a missing value read as 0 would store 1 and seem to do nothing.
    EXPECT_FALSE(prefs->HasKey("Shake"));
    Play("click Shake Switch\nclick Flash Switch\n");
    EXPECT_EQ(prefs->GetInt("Shake", -1), 0);
    EXPECT_EQ(prefs->GetInt("Flash", -1), 0);
    EXPECT_EQ(toggleSprite("Shake Switch"), "Sprites/ToggleOff.svg");
    EXPECT_EQ(toggleSprite("Flash Switch"), "Sprites/ToggleOff.svg");
    Play("key escape\nwait 1\n");
    open(); // a new copy of the window shows what is stored
    EXPECT_EQ(toggleSprite("Flash Switch"), "Sprites/ToggleOff.svg");
    Play("click Flash Switch\n");
    EXPECT_EQ(prefs->GetInt("Flash", -1), 1);
    // Turning the flash back on must leave the shake as it was: each switch writes its own key.
    EXPECT_EQ(prefs->GetInt("Shake", -1), 0);
}

// The settings' result line shows its whole text (it wraps, and shrinks rather than cut it).
void ExpectResultLineWhole(const std::string& language) {
    // The line must be active when this is called. Two lines are the most it may wrap to, and text
    // that was cut would show as truncated even within that limit.
    const auto* label = World::Current().FindActiveObject(SaveTransferResultName)->GetComponent<Engine::TextLabel>();
    const Engine::TextLayout layout = label->Layout();
    EXPECT_FALSE(layout.truncated) << language;
    EXPECT_LE(layout.lines.size(), 2u) << language;
}

TEST_F(GameWindowsTest, AnExportOrImportTellsItsOutcomeWholeOnTheSettingsOwnLineInThePlayersLanguage) {
    Start(SystemLanguage::English);
    // The clipboard outlives a single game, so it is given a known text that is no save before the
    // import reads it.
    Engine::Clipboard::SetText("not a saved game");
    Play("click Settings Button\nwait 1\n");
    auto* view = World::Current().FindActiveObject("Settings List")->GetComponent<Engine::ScrollView>();
    view->ScrollIntoView(*World::Current().FindActiveObject("Save Buttons")->GetRectTransform());
    Play("click Import Button\nwait 0.2\n");
    ASSERT_NE(World::Current().FindActiveObject(SaveTransferResultName), nullptr);
    EXPECT_EQ(Text(SaveTransferResultName), "The clipboard holds no saved game: nothing changed");
    EXPECT_EQ(Text(SaveNoticeName), ""); // not on the game screen behind the window
    ExpectResultLineWhole("English");
    // Nothing has scrolled since the click, so an overlap with the list means that the player sees
    // the outcome without searching for it.
    const Engine::Rect line = World::Current().FindActiveObject(SaveTransferResultName)->GetRectTransform()->WorldRect();
    const Engine::Rect list = World::Current().FindActiveObject("Settings List")->GetRectTransform()->WorldRect();
    EXPECT_FALSE(Engine::Intersect(line, list).IsEmpty());

    Play("click Language Russian\n");
    // Brings the line back into view after the language change, and the frame after it lets the
    // layout settle before the text is measured.
    view->ScrollIntoView(*World::Current().FindActiveObject(SaveTransferResultName)->GetRectTransform());
    Frames(1);
    // The outcome was shown before the language changed, so it has to be translated in place and
    // not only when it is next set.
    EXPECT_EQ(Text(SaveTransferResultName), ShippedTable("Russian").at("SaveNotice_NoSaveInClipboard"));
    ExpectResultLineWhole("Russian");

    // Replaces both the outcome on the line and the text on the clipboard, which is why the same
    // import button asks its question next.
    Play("click Export Button\nwait 0.2\n");
    EXPECT_EQ(Text(SaveTransferResultName), ShippedTable("Russian").at("SaveNotice_Exported"));
    Play("click Import Button\nwait 0.2\n"); // now a saved game: the question, no outcome yet
    EXPECT_EQ(World::Current().FindActiveObject(SaveTransferResultName), nullptr);
    EXPECT_NE(World::Current().FindActiveObject("Import Question"), nullptr);
    EXPECT_EQ(Text(SaveNoticeName), "");
}
