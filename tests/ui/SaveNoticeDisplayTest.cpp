/*
 * Runs the notice label against the shipped language tables. Notices are reported to SaveNotices,
 * which is shared by the whole process and keeps them even before a display exists. The display
 * picks them up on a frame, turns each key into text of the current language, joins the latest
 * lines and clears them after a time. The fixture empties the shared store before and after each
 * test. Reports also go to a sink, which gets the full message and not the localized text.
 */
#include "ui/SaveNoticeDisplay.h"

#include "state/SaveNotices.h"

#include "UiFixture.h"
#include "services/Localization.h"
#include "tests/services/ServicesFixture.h"

using Idle::Game::SaveNotices;
namespace SaveNoticeKey = Idle::Game::SaveNoticeKey;
using Idle::Game::UI::SaveNoticeDisplay;

class SaveNoticeDisplayTest : public UiTest {
protected:
    // Frames of half a second let a few of them outlast the display time. The store is emptied
    // because notices left by an earlier test would otherwise show up here.
    SaveNoticeDisplayTest() : UiTest(0.5) { SaveNotices::Clear(); }
    // Members of this class are destroyed before the base destructor runs, so leaving the
    // application to UiTest would quit it after services is gone.
    ~SaveNoticeDisplayTest() override {
        app.reset(); // the quit notification runs inside the environment
        SaveNotices::Clear();
    }

    ServiceEnvironment services{false}; // the shipped tables

    Engine::TextLabel* label = nullptr;

    void Build() {
        BuildScene([this] {
            Engine::GameObject& object = Engine::GameObject::CreateUi("Save Notice");
            label = &object.AddComponent<Engine::TextLabel>();
            auto& display = object.AddComponent<SaveNoticeDisplay>();
            display.fields = {label, 2, 2};
        });
    }
};

// A damaged save kept aside at start used to go unmentioned: the game scene shows what start said.
TEST_F(SaveNoticeDisplayTest, ShowsTheLatestNoticesForAWhile) {
    // Reported before the scene exists, as happens at start: the display has to find notices
    // already stored, not just new ones.
    SaveNotices::Report("full one", {SaveNoticeKey::Exported});
    SaveNotices::Report("full two", {SaveNoticeKey::DamagedLocalKept, {"GeneralSavedGame-1.txt"}});
    Build();
    Frames(1);
    EXPECT_EQ(
        label->Text(),
        "Saved game copied to the clipboard\nDamaged save kept in GeneralSavedGame-1.txt; a new game begins");
    // A third notice with room for two lines: the oldest drops out and the other two keep their
    // order.
    SaveNotices::Report("full three", {SaveNoticeKey::ImportFailed});
    Frames(1);
    EXPECT_EQ(label->Text(), "Damaged save kept in GeneralSavedGame-1.txt; a new game begins\n"
                             "Import failed: the game goes on unchanged")
        << "only the latest lines";
    // Six frames are 3 s, longer than the display keeps a line.
    Frames(6);
    EXPECT_EQ(label->Text(), "") << "gone after its time on screen";
}

// The lines come from the tables and follow a change of language while shown; standard error
// (the full message) stays English.
TEST_F(SaveNoticeDisplayTest, SpeaksTheLanguageAndFollowsItsChange) {
    std::vector<std::string> sent;
    // The sink holds a reference to the local vector, so the previous sink has to be put back
    // before the test returns.
    const auto previous =
        SaveNotices::SetSink([&sent](const std::string& message) { sent.push_back(message); });
    Build();
    auto& localization = *Idle::GameSpace::Localization::Instance();
    localization.SetLanguage(Engine::SystemLanguage::Russian);
    SaveNotices::Report("the saved game was not copied to the clipboard: the clipboard refused it",
                        {SaveNoticeKey::ExportFailed});
    Frames(1);
    EXPECT_EQ(label->Text(), "Сохранение не скопировано в буфер обмена");
    // No frame runs between this change and the check, so the label is rewritten by the change of
    // language itself.
    localization.SetLanguage(Engine::SystemLanguage::English);
    EXPECT_EQ(label->Text(), "Saved game not copied to the clipboard");
    // One entry, though the label was rewritten after the report: a translated line is not
    // reported again.
    EXPECT_EQ(sent, std::vector<std::string>{
                        "the saved game was not copied to the clipboard: the clipboard refused it"});
    SaveNotices::SetSink(previous);
}

// Every key a notice can carry has a text in both shipped tables.
TEST_F(SaveNoticeDisplayTest, EveryNoticeKeyHasItsTextInBothLanguages) {
    Build();
    auto& localization = *Idle::GameSpace::Localization::Instance();
    for (auto language : {Engine::SystemLanguage::English, Engine::SystemLanguage::Russian}) {
        localization.SetLanguage(language);
        // A lookup that answers with the key itself counts as a missing text. A new notice key is
        // covered only once it is listed here too.
        for (const char* key : {SaveNoticeKey::Exported,
                                SaveNoticeKey::ExportFailed,
                                SaveNoticeKey::NoSaveInClipboard,
                                SaveNoticeKey::Imported,
                                SaveNoticeKey::ImportFailed,
                                SaveNoticeKey::CloudWriteFailed,
                                SaveNoticeKey::DamagedLocalKept,
                                SaveNoticeKey::DamagedLocalHeld,
                                SaveNoticeKey::DamagedCloudKept,
                                SaveNoticeKey::DamagedCloudHeld,
                                SaveNoticeKey::CloudChosenLocalKept,
                                SaveNoticeKey::LocalChosenCloudKept,
                                SaveNoticeKey::CloudChosenLocalHeld,
                                SaveNoticeKey::LocalChosenCloudHeld,
                                SaveNoticeKey::HeldCopiesKept,
                                SaveNoticeKey::HeldSessionKept,
                                SaveNoticeKey::HeldSessionUnwritten,
                                SaveNoticeKey::SessionBackupFailed,
                                SaveNoticeKey::DamagedKept,
                                SaveNoticeKey::DamagedHeldSessionKept,
                                SaveNoticeKey::EarlierSaveKept})
            EXPECT_NE(localization.GetValue(key), key) << key << " in " << static_cast<int>(language);
    }
    localization.SetLanguage(Engine::SystemLanguage::English);
}
