/*
 * Checks how the chosen language and number notation reach the screen: from the JSON tables and
 * the preferences into the localisation service, and from there to labels, buttons and formatted
 * numbers. The tests share the service through Localization::Instance(), which reads the stored
 * choices when it is created, so a test that simulates a later start sets the preferences first.
 * To start again within a test, the service's object is destroyed. Faulty tables are reported to a
 * replaceable sink, which the tests capture.
 */
#include "services/Localization.h"
#include "services/DataLocalization.h"
#include "services/EditableLocalizationTmp.h"
#include "services/ItemLanguage.h"
#include "services/LanguageCulture.h"
#include "services/LocalizationTmp.h"
#include "tests/core/CultureScope.h"
#include "tests/services/ServicesFixture.h"

#include "core/ScientificNotation.h"

#include "engine/Button.h"
#include "engine/Graphic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::GameObject;
using Engine::SystemLanguage;
using Idle::Game::Notation;
using Idle::Game::ScientificNotation;
using Idle::GameSpace::EditableLocalizationTmp;
using Idle::GameSpace::Localization;
using Idle::GameSpace::LocalizationTmp;

namespace {

class LocalizationTest : public ServicesTest {
protected:
    // Written in the constructor so that the tables are there before SetUp and before any service
    // is created. A test may write over them to get a faulty table.
    LocalizationTest() {
        WriteResource(
            "Localization/English.json",
            R"({"Data": [{"Key": "Title", "Value": "Settings"}, {"Key": "Damage", "Value": "Damage"}]})");
        WriteResource(
            "Localization/Russian.json",
            R"({"Data": [{"Key": "Title", "Value": "Настройки"}, {"Key": "Damage", "Value": "Урон"}]})");
    }

    // A label bound to key on an object of its own.
    static Engine::TextLabel& AddLabel(const std::string& name, const std::string& key) {
        // The label and the component that fills it sit on the same object; setting the key puts
        // the text for the current language into the label.
        GameObject& object = GameObject::CreateUi(name);
        auto& label = object.AddComponent<Engine::TextLabel>();
        object.AddComponent<LocalizationTmp>().SetKeyLocalization(key);
        return label;
    }

    // The fallback of -1 stands for nothing stored, so a test cannot mistake a missing key for a
    // language.
    [[nodiscard]] int StoredLanguage() const { return preferences->GetInt("language", -1); }
};

// Collects what the service says about faulty tables, for the life of the scope.
struct FaultLog {
    // The handler captures this object, so the log must stay where it is and be declared before
    // the service call whose faults it should catch.
    FaultLog() {
        previous = Localization::SetFaultSink([this](const std::string& m) { messages.push_back(m); });
    }
    // Puts back the handler that was there before, since the sink is static and would otherwise
    // keep a pointer to a dead object.
    ~FaultLog() { Localization::SetFaultSink(std::move(previous)); }
    // A copy would put the old handler back while the first log is still in use, and the sink
    // would go on pointing at the original.
    FaultLog(const FaultLog&) = delete;
    FaultLog& operator=(const FaultLog&) = delete;

    std::vector<std::string> messages;
    Localization::FaultHandler previous;
};

TEST_F(LocalizationTest, FirstStartTakesRussianForRussianAndBelarusianDevicesElseEnglish) {
    const struct {
        const char* locale;
        SystemLanguage chosen;
        const char* title;
    } cases[] = {
        {"be_BY.UTF-8", SystemLanguage::Russian, "Настройки"},
        {"ru_RU.UTF-8", SystemLanguage::Russian, "Настройки"},
        {"de_DE.UTF-8", SystemLanguage::English, "Settings"},
        {"C.UTF-8", SystemLanguage::English, "Settings"},
    };
    for (const auto& c : cases) {
        const DeviceLocale device(c.locale);
        // Each row needs empty preferences, because the device's language counts only when no
        // choice is stored. The row before has stored one.
        preferences->DeleteAll();
        GameObject& object = GameObject::Create("Fresh Service");
        const Localization& service = object.AddComponent<Localization>();
        EXPECT_EQ(service.Language(), c.chosen) << c.locale;
        // The first start also stores its choice, so a later change of the device's language does
        // not change the game's.
        EXPECT_EQ(StoredLanguage(), static_cast<int>(c.chosen)) << c.locale;
        EXPECT_EQ(service.GetValue("Title"), c.title) << c.locale;
        Engine::Destroy(object);
    }
}

TEST_F(LocalizationTest, ALaterStartUsesTheStoredLanguageWhateverTheDevice) {
    const DeviceLocale device("ru_RU.UTF-8");
    // Device and stored choice disagree on purpose, so the result shows which one wins.
    preferences->SetInt("language", static_cast<int>(SystemLanguage::English));
    EXPECT_EQ(Localization::Instance()->Language(), SystemLanguage::English);
    EXPECT_EQ(Localization::Instance()->GetValue("Title"), "Settings");
}

TEST_F(LocalizationTest, MissingKeysAndMissingTablesShowTheKey) {
    Localization& service = *Localization::Instance();
    EXPECT_EQ(service.GetValue("No Such Key"), "No Such Key");
    Engine::TextLabel& label = AddLabel("Label", "Title");
    // A missing table is not a fault: the language changes and is stored, and labels fall back to
    // showing their keys. A table that exists but is broken is refused instead.
    service.SetLanguage(SystemLanguage::German); // no table
    EXPECT_EQ(label.Text(), "Title");
    EXPECT_EQ(StoredLanguage(), static_cast<int>(SystemLanguage::German));
    service.SetLanguage(static_cast<SystemLanguage>(77)); // a number without a name: "Localization/77"
    EXPECT_EQ(Localization::TablePath(static_cast<SystemLanguage>(77)), "Localization/77");
    EXPECT_EQ(StoredLanguage(), 77);
}

TEST_F(LocalizationTest, AFaultyTableKeepsTheLanguageAsItWasAndNamesTableAndKey) {
    const FaultLog faults;
    Localization& service = *Localization::Instance();
    service.SetLanguage(SystemLanguage::English);
    Engine::TextLabel& label = AddLabel("Label", "Title");
    // The table is well-formed JSON, but Title appears twice. The whole table is refused for it,
    // including the sound Damage entry, rather than letting one of the two values win.
    WriteResource("Localization/French.json", R"({"Data": [{"Key": "Title", "Value": "Paramètres"},
        {"Key": "Title", "Value": "Encore"}, {"Key": "Damage", "Value": "Dégâts"}]})");
    EXPECT_FALSE(service.SetLanguage(SystemLanguage::French));
    ASSERT_EQ(faults.messages.size(), 1u);
    // The message names the table, the key, the fault and the language that stays in use, so that
    // whoever edits the table can find the entry.
    EXPECT_EQ(faults.messages[0],
              "localisation table \"Localization/French\", key \"Title\": the key appears "
              "twice; the language stays English");
    // Nothing of the faulty table is taken: the English texts stay, nothing is refreshed or stored.
    EXPECT_EQ(service.Language(), SystemLanguage::English);
    EXPECT_EQ(service.GetValue("Title"), "Settings");
    EXPECT_EQ(label.Text(), "Settings");
    EXPECT_EQ(StoredLanguage(), static_cast<int>(SystemLanguage::English));

    // Five ways to miss the table's shape: text cut off in the middle, an array at the top, no
    // Data list, a value that is not a string and an entry without a key.
    const char* const notTables[] = {R"({"Data": [{"Key": "Title", "Value": )", R"([1, 2])",
                                     R"({"Other": 1})", R"({"Data": [{"Key": "Title", "Value": 3}]})",
                                     R"({"Data": [{"Value": "x"}]})"};
    for (const char* text : notTables) {
        WriteResource("Localization/Spanish.json", text);
        EXPECT_FALSE(service.SetLanguage(SystemLanguage::Spanish)) << text;
        EXPECT_EQ(service.GetValue("Damage"), "Damage") << text;
        EXPECT_EQ(StoredLanguage(), static_cast<int>(SystemLanguage::English)) << text;
    }
    // One message per refused table: the French one and the five Spanish ones make six.
    EXPECT_EQ(faults.messages.size(), 1 + std::size(notTables));
    EXPECT_NE(faults.messages.back().find("Localization/Spanish"), std::string::npos)
        << faults.messages.back();
}

TEST_F(LocalizationTest, AStoredLanguageWithAFaultyTableStartsInEnglishAndKeepsTheStoredChoice) {
    // Has to come before the first use of the service, which reads the stored language and reports
    // the fault while it is being created.
    const FaultLog faults;
    WriteResource("Localization/Russian.json",
                  R"({"Data": [{"Key": "Title", "Value": "Настройки"}, {"Key": "Title", "Value": "Ещё"}]})");
    preferences->SetInt("language", static_cast<int>(SystemLanguage::Russian));
    const Localization& service = *Localization::Instance();
    // No language was in use yet that could be kept, so the service falls back to English for this
    // run without storing that.
    EXPECT_EQ(service.Language(), SystemLanguage::English);
    EXPECT_EQ(service.GetValue("Title"), "Settings");
    EXPECT_EQ(StoredLanguage(), static_cast<int>(SystemLanguage::Russian)); // for a mended table
    ASSERT_EQ(faults.messages.size(), 1u);
    EXPECT_NE(faults.messages[0].find("\"Localization/Russian\", key \"Title\""), std::string::npos)
        << faults.messages[0];
}

TEST_F(LocalizationTest, AChangeRefreshesOnlyItemsOnActiveObjects) {
    Localization& service = *Localization::Instance();
    service.SetLanguage(SystemLanguage::English);
    Engine::TextLabel& shown = AddLabel("Shown", "Title");
    Engine::TextLabel& hidden = AddLabel("Hidden", "Title");
    // The label took its English text before it was switched off, so Settings is what remains on
    // it while the language changes.
    hidden.GetGameObject().SetActive(false);
    service.SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(shown.Text(), "Настройки");
    EXPECT_EQ(hidden.Text(), "Settings");
    hidden.GetGameObject().SetActive(true); // brings itself up to date when enabled
    EXPECT_EQ(hidden.Text(), "Настройки");
    EXPECT_EQ(StoredLanguage(), static_cast<int>(SystemLanguage::Russian));
}

TEST_F(LocalizationTest, EditableTextJoinsAValueBeforeOrAfterTheLocalisedText) {
    Localization::Instance()->SetLanguage(SystemLanguage::English);
    GameObject& object = GameObject::CreateUi("Editable");
    auto& label = object.AddComponent<Engine::TextLabel>();
    auto& editable = object.AddComponent<EditableLocalizationTmp>();
    int refreshes = 0;
    editable.OnChangeLocaliazation.Add([&refreshes] { ++refreshes; });
    // Setting the field directly does not load the text, so ChangeLocalization has to be called
    // once before a value can be joined to it.
    editable.fields._keyLocalization = "Damage";
    editable.ChangeLocalization();
    editable.AddValue("50", EditableLocalizationTmp::PlacementType::End);
    EXPECT_EQ(label.Text(), "Damage 50");
    // The new value replaces the old one, so the text is built from the localised word each time
    // and does not grow into \"50 Damage 50\".
    editable.AddValue("50", EditableLocalizationTmp::PlacementType::Start);
    EXPECT_EQ(label.Text(), "50 Damage");
    Localization::Instance()->SetLanguage(SystemLanguage::Russian);
    // A change of language drops the joined value and leaves the bare word. Code that shows a
    // value has to add it again, for which it can use the refresh event.
    EXPECT_EQ(label.Text(), "Урон");
    // One refresh comes from the call above and one from the change of language. Adding a value
    // raises none, so a handler can add one without calling itself again.
    EXPECT_EQ(refreshes, 2);
}

TEST_F(LocalizationTest, LanguageButtonsSwitchOnlyToAnotherLanguage) {
    Localization& service = *Localization::Instance();
    service.SetLanguage(SystemLanguage::English);
    Engine::TextLabel& label = AddLabel("Label", "Title");
    GameObject& english = GameObject::CreateUi("Language English");
    auto& englishButton = english.AddComponent<Engine::Button>();
    // The language is set after the component was added, which works because it is looked up at
    // the click.
    english.AddComponent<ItemLanguage>().fields._language = SystemLanguage::English;
    GameObject& russian = GameObject::CreateUi("Language Russian");
    auto& russianButton = russian.AddComponent<Engine::Button>();
    russian.AddComponent<ItemLanguage>().fields._language = SystemLanguage::Russian;

    // A marker that any refresh would overwrite, so it shows whether the click reloaded anything.
    label.SetText("untouched");
    englishButton.Click(); // the language shown: no reload, no refresh
    EXPECT_EQ(label.Text(), "untouched");
    russianButton.Click();
    EXPECT_EQ(service.Language(), SystemLanguage::Russian);
    EXPECT_EQ(label.Text(), "Настройки");
    EXPECT_EQ(StoredLanguage(), static_cast<int>(SystemLanguage::Russian));

    GameObject& bare = GameObject::CreateUi("No Button");
    // The component needs a button on its own object and fails as soon as it is added, not at a
    // later click.
    EXPECT_THROW(bare.AddComponent<ItemLanguage>(), std::runtime_error);
}

// Counts the refreshes a change of language or notation asks for.
class CountingItem final : public Engine::Component, public ILocalizationItem {
public:
    // Only counts, so a test can tell one refresh from several, which a label's text would not
    // show.
    void ChangeLocalization() override { ++refreshes; }
    int refreshes = 0;
};

TEST(LanguageCulture, TheLanguagesOwnCultureElseTheSystems) {
    const struct {
        SystemLanguage language;
        const char* system;
        const char* culture;
    } cases[] = {
        {SystemLanguage::English, "de-DE", "en-US"}, {SystemLanguage::English, "en-GB", "en-GB"},
        {SystemLanguage::Russian, "en-US", "ru-RU"}, {SystemLanguage::Russian, "ru-RU", "ru-RU"},
        {SystemLanguage::German, "en-US", "de-DE"},  {SystemLanguage::Arabic, "de-DE", "de-DE"},
        {SystemLanguage::Unknown, "fr-FR", "fr-FR"},
    };
    // A system culture of the same language is kept, so English on en-GB stays en-GB, while
    // English on de-DE becomes en-US. A language without a culture of its own here, such as Arabic
    // or Unknown, takes the system's.
    for (const auto& c : cases) {
        CultureScope system(c.system);
        EXPECT_EQ(Idle::GameSpace::NumberCultureOf(c.language).Name(), c.culture)
            << static_cast<int>(c.language) << " on " << c.system;
    }
}

TEST_F(LocalizationTest, NumbersOnScreenFollowTheLanguageAndTheGameLogicTheSystemCulture) {
    CultureScope system("en-US");
    Localization& service = *Localization::Instance();
    service.SetLanguage(SystemLanguage::Russian);
    // The number is rounded to 12346 and grouped with a no-break space, as Russian does, although
    // the system culture is en-US.
    EXPECT_EQ(ScientificNotation(12345.6).ToString(), "12\u00A0346");
    EXPECT_EQ(ScientificNotation(1.5e6).ToString(), "1\u00A0500K");
    // Parsing and the rounding of prices keep the system's culture whatever the language.
    EXPECT_EQ(ScientificNotation::FromString("2.5M").Mantissa(), 2.5);
    EXPECT_EQ(ScientificNotation(123.456).ToInt().Mantissa(), ScientificNotation(123.456).Mantissa());
    service.SetLanguage(SystemLanguage::English);
    EXPECT_EQ(ScientificNotation(12345.6).ToString(), "12,346");
    {
        // Nested scope: the system is German only inside this block and en-US again after it, so
        // the two cultures cannot mix in the later checks.
        CultureScope german("de-DE");
        service.SetLanguage(SystemLanguage::Arabic); // no culture of its own: the system's
        // The dot is the German group separator, so this reads as 1500 thousand and not as 1.5
        // thousand.
        EXPECT_EQ(ScientificNotation(1.5e6).ToString(), "1.500K");
        service.SetLanguage(SystemLanguage::English);
    }
    // The display culture belongs to the living service. Destroying it and running a frame lets
    // numbers fall back to the system's culture, which the next check sets to Russian.
    Engine::Destroy(service.GetGameObject());
    app->Frame();
    CultureScope russianSystem("ru-RU");
    EXPECT_EQ(ScientificNotation(12345.6).ToString(), "12\u00A0346"); // without the service: the system's
}

TEST_F(LocalizationTest, TheNotationIsStoredRefreshesTheItemsAndIsTakenAtTheNextStart) {
    Localization& service = *Localization::Instance();
    EXPECT_EQ(Idle::Game::DisplayNotation(), Notation::Grouped);
    EXPECT_FALSE(preferences->HasKey("Notation")); // a new game stores nothing until a press
    auto& item = GameObject::CreateUi("Item").AddComponent<CountingItem>();
    service.SetNotation(Notation::Short);
    // Exactly one refresh: the items have to redraw their numbers even though the language stayed
    // the same.
    EXPECT_EQ(item.refreshes, 1);
    EXPECT_EQ(preferences->GetInt("Notation", -1), 1);
    // The short form is used from this call on, without a restart.
    EXPECT_EQ(ScientificNotation(1.5e9).ToString(), "1.50B");
    Engine::Destroy(service.GetGameObject());
    app->Frame();
    EXPECT_EQ(Idle::Game::DisplayNotation(), Notation::Grouped); // the service gone: the default again

    // The stored 2 is read back as Scientific, while 7 matches no notation and gives the default,
    // Grouped, instead of an invalid value.
    for (const auto& [stored, notation] :
         {std::pair{2, Notation::Scientific}, std::pair{7, Notation::Grouped}}) {
        // Stored before the service is created, because the value is read at its start. Each pass
        // destroys the service at the end so that the next one reads afresh.
        preferences->SetInt("Notation", stored);
        Localization& next = *Localization::Instance();
        EXPECT_EQ(Idle::Game::DisplayNotation(), notation) << stored;
        Engine::Destroy(next.GetGameObject());
        app->Frame();
    }
}

TEST(FormatText, PutsEachArgumentInItsPlaceholder) {
    using Idle::GameSpace::FormatText;
    // Arguments are inserted as text, so the leading zero of 05 survives; any padding is up to the
    // caller.
    EXPECT_EQ(FormatText("{0}h {1}m", {"1", "05"}), "1h 05m");
    // Placeholders go by number and not by position, so a translation may change their order or
    // use one twice.
    EXPECT_EQ(FormatText("{1} of {0}, {1}", {"a", "b"}), "b of a, b");
    EXPECT_EQ(FormatText("{2} {x} {} {", {"a"}), "{2} {x} {} {"); // no such argument: left alone
}

} // namespace
