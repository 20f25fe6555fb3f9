#include "state/SavedGame.h"

#include "engine/AtomicFile.h"
#include "engine/WallClock.h"
#include "state/AndroidGPS.h"
#include "state/KeptCopies.h"
#include "state/SaveDocument.h"
#include "state/SaveLoadPreferences.h"
#include "state/SaveNotices.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace Idle::Game {
namespace {

using VeskoLibrary::GPS::AndroidGPS;
using VeskoLibrary::GPS::SavedGameRequestStatus;

// Kept copies of the cloud game are named apart from those of the local one.
constexpr const char* CloudStem = "GeneralSavedGame-cloud";

// The winner of a start whose losing copy could not be kept: played from memory, as neither store
// may be written until that copy is kept.
std::optional<Data::JsonSavedData>& HeldWinner() {
    static std::optional<Data::JsonSavedData> winner;
    return winner;
}

// The machine's real time as a file time, whatever clock the game reads.
std::int64_t RealFileTime() {
    using namespace std::chrono;
    constexpr std::int64_t UnixEpochTicks = 116'444'736'000'000'000; // 1601-01-01 to 1970-01-01
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100 + UnixEpochTicks;
}

} // namespace

// A save stamped in the future would beat every real device's saves at their next start.
std::int64_t SavedGame::StampNow() {
    const Engine::WallClock& clock = Engine::WallClock::Current();
    return std::min(clock.ToFileTime(clock.Now()), RealFileTime());
}

namespace {

std::string SavedAt(const Data::JsonSavedData& document) {
    if (document.DateSaved == 0) return "never saved";
    return "saved " + Engine::WallClock::Current().FromFileTime(document.DateSaved).ToString();
}

std::string Describe(const char* which, const Data::JsonSavedData& document) {
    return std::string("the ") + which + " copy (level " +
           std::to_string(std::max(document.Level.CurrentLevel, 1)) + ", " + SavedAt(document) + ")";
}

// Whether two documents hold different games or progress; the save stamp alone does not count,
// as every start restamps its winner.
bool Differs(Data::JsonSavedData a, Data::JsonSavedData b) {
    try {
        return SavedGame::ProgressText(std::move(a)) != SavedGame::ProgressText(std::move(b));
    } catch (const Data::UnwritableDocumentError&) {
        return true;
    }
}

// A cloud copy that lacks a key every save has held reads with that value at zero, and may win the
// start's choice; the copy as it was is kept under "damaged/" first.
void KeepIncompleteCloudCopy(const std::string& text, const std::string& missing) {
    std::string why;
    bool newlyHeld = false;
    const auto kept = Files::HeldCopies::KeepOrHold({SaveLoadPreferences::DamagedFolder(), CloudStem, ".data", text},
                                                    why, newlyHeld);
    if (!kept.empty())
        SaveNotices::Report("the cloud copy of the saved game has no \"" + missing +
                                "\" (a damaged key); it was kept, as it was, in " + kept.string(),
                            {SaveNoticeKey::DamagedKept, {kept.filename().string()}});
    else if (newlyHeld)
        SaveNotices::Report("the cloud copy of the saved game has no \"" + missing +
                                "\", and it could not be kept aside (" + why +
                                "); nothing is saved until it can be kept",
                            {SaveNoticeKey::DamagedCloudHeld});
}

// The cloud document from the read's answer; the start document (never saved, so it cannot win)
// when there is none or it cannot be read. Bytes that cannot be read are kept under "damaged/"
// first, as the next cloud save would replace them.
std::optional<Data::JsonSavedData> CloudDocument(SavedGameRequestStatus status,
                                                 const std::optional<std::vector<std::uint8_t>>& data) {
    if (status != SavedGameRequestStatus::Success || !data || data->empty()) return std::nullopt;
    const std::string text(data->begin(), data->end());
    if (auto document = Data::FromJsonText<Data::JsonSavedData>(text)) {
        if (const auto missing = Data::MissingRequiredKey(text)) KeepIncompleteCloudCopy(text, *missing);
        return document;
    }
    std::string why;
    bool newlyHeld = false;
    const auto kept = Files::HeldCopies::KeepOrHold(
        {SaveLoadPreferences::DamagedFolder(), CloudStem, ".data", text}, why, newlyHeld);
    if (!kept.empty()) {
        SaveNotices::Report("the cloud copy of the saved game cannot be read; it was kept in " +
                                kept.string(),
                            {SaveNoticeKey::DamagedCloudKept, {kept.filename().string()}});
    } else if (newlyHeld) {
        SaveNotices::Report(
            "the cloud copy of the saved game cannot be read, and it could not be kept aside (" + why +
                "); nothing is saved until it can be kept",
            {SaveNoticeKey::DamagedCloudHeld});
    }
    return std::nullopt;
}

// On the two save stamps, then the creation stamps: a cloud save wins over a never-saved local
// document and over an older or equally old one; a newer local save wins only for the same game.
bool CloudWins(const Data::JsonSavedData& local, const Data::JsonSavedData& cloud) {
    if (cloud.DateSaved == 0) return false;
    if (local.DateSaved == 0) return true;
    if (cloud.DateSaved >= local.DateSaved) return true;
    return local.DateCreated != cloud.DateCreated;
}

// Keeps the losing copy under "backups/" before the winner replaces it, and tells the player
// which copy was chosen and where the other went.
void KeepLosingCopy(const Data::JsonSavedData& loser, bool loserIsLocal, const Data::JsonSavedData& winner) {
    const char* losing = loserIsLocal ? "local" : "cloud";
    const std::string choice =
        Describe(loserIsLocal ? "cloud" : "local", winner) + " was chosen over " + Describe(losing, loser);
    std::string text;
    try {
        text = Data::ToJsonText(loser);
    } catch (const Data::UnwritableDocumentError&) {
        return; // read from text, so always writable
    }
    std::string why;
    bool newlyHeld = false;
    const auto kept = Files::HeldCopies::KeepOrHold(
        {SavedGame::BackupFolder(), loserIsLocal ? SavedGame::SaveKey : CloudStem, ".json", text}, why,
        newlyHeld);
    if (!kept.empty()) {
        SaveNotices::Report(choice + "; the " + losing + " copy was kept in " + kept.string(),
                            {loserIsLocal ? SaveNoticeKey::CloudChosenLocalKept : SaveNoticeKey::LocalChosenCloudKept,
                             {kept.filename().string()}});
    } else if (newlyHeld) {
        SaveNotices::Report(choice + "; the " + losing + " copy could not be kept (" + why +
                                "), so neither copy is saved over until it can be",
                            {loserIsLocal ? SaveNoticeKey::CloudChosenLocalHeld : SaveNoticeKey::LocalChosenCloudHeld});
    }
}

// Keeps the copies held back, if any; false while some still cannot be kept.
bool ReleaseHeldCopies() {
    if (!Files::HeldCopies::Any()) return true;
    if (!Files::HeldCopies::TryKeepAll()) return false;
    HeldWinner().reset();
    SaveNotices::SetLasting({});
    SaveNotices::Report("the copies held back are kept now; saving goes on",
                        {SaveNoticeKey::HeldCopiesKept});
    return true;
}

// Whether the last save wrote the session nowhere, and whether the player has been told.
struct HeldSessionState {
    bool unsaved = false;
    bool toldWritten = false;
    bool toldUnsaved = false;
};

HeldSessionState& SessionState() {
    static HeldSessionState state;
    return state;
}

// While saving is held the stores stay as they are, so the session goes to a file of its own, which
// the next start weighs like the other copies; said once each way, and on screen while it lasts.
void WriteHeldSession(const std::string& text) {
    auto& state = SessionState();
    const auto file = SavedGame::HeldSessionFile();
    try {
        Engine::WriteFileAtomically(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    } catch (const std::exception& error) {
        state.unsaved = true;
        SaveNotices::SetLasting("Save_HeldUnsaved");
        if (!std::exchange(state.toldUnsaved, true))
            SaveNotices::Report(std::string("saving is held, and this session could not be written to ") +
                                    file.string() + " either (" + error.what() + ")",
                                {SaveNoticeKey::HeldSessionUnwritten});
        return;
    }
    state.unsaved = false;
    state.toldUnsaved = false;
    SaveNotices::SetLasting("Save_HeldKept");
    if (!std::exchange(state.toldWritten, true))
        SaveNotices::Report("saving is held; this session is written to " + file.string() +
                                " until the stores can be written again",
                            {SaveNoticeKey::HeldSessionKept, {file.filename().string()}});
}

// The held session of an earlier run, or none. One that cannot be read is kept under "damaged/"
// and then removed, so that it never stands in the way of later ones.
std::optional<Data::JsonSavedData> ReadHeldSession() {
    const auto file = SavedGame::HeldSessionFile();
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = Engine::ReadWholeFile(file, 16u << 20);
    } catch (const std::exception&) {
        return std::nullopt; // not a file of ours: left where it is
    }
    if (!bytes) return std::nullopt;
    const std::string text(bytes->begin(), bytes->end());
    if (auto document = Data::FromJsonText<Data::JsonSavedData>(text)) return document;
    try {
        const auto kept = Files::KeepCopy(SaveLoadPreferences::DamagedFolder(), "GeneralSavedGame-held", ".json", text);
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        SaveNotices::Report("the held session " + file.string() + " cannot be read; it was kept in " + kept.string(),
                            {SaveNoticeKey::DamagedHeldSessionKept, {kept.filename().string()}});
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

void RemoveHeldSession() {
    std::error_code ignored;
    std::filesystem::remove(SavedGame::HeldSessionFile(), ignored);
    SessionState() = {};
}

} // namespace

void SavedGame::CheckSaved(std::function<void()> callback) const {
    // The handler makes its own front: this one may be gone by the time the cloud answers.
    AndroidGPS::ReadSaveData(SaveKey,
                             [callback = std::move(callback)](SavedGameRequestStatus status,
                                                              std::optional<std::vector<std::uint8_t>> data) {
                                 const SavedGame front;
                                 const auto local = front.LocalCandidate();
                                 front.SaveSelection(local, CloudDocument(status, data), callback);
                             });
}

Data::JsonSavedData SavedGame::GetData() const {
    if (HeldWinner() && Files::HeldCopies::Any()) return *HeldWinner();
    return StoredData().value_or(CreateStartSavedData());
}

std::optional<Data::JsonSavedData> SavedGame::LocalCandidate() const {
    auto stored = StoredData();
    auto held = ReadHeldSession();
    if (!held) return stored;
    // Written only while the store could not be, so a later stamp means later play.
    const bool heldWins = !stored || held->DateSaved > stored->DateSaved;
    const Data::JsonSavedData& loser = heldWins ? (stored ? *stored : *held) : *held;
    const Data::JsonSavedData& winner = heldWins ? *held : *stored;
    if (stored && Differs(loser, winner)) {
        std::string why;
        bool newlyHeld = false;
        const auto kept = Files::HeldCopies::KeepOrHold(
            {BackupFolder(), heldWins ? SaveKey : "GeneralSavedGame-held", ".json", Data::ToJsonText(loser)}, why,
            newlyHeld);
        if (!kept.empty())
            SaveNotices::Report(std::string("the ") + (heldWins ? "stored" : "held") + " copy (level " +
                                    std::to_string(std::max(loser.Level.CurrentLevel, 1)) +
                                    ") lost to the later one and was kept in " + kept.string(),
                                {SaveNoticeKey::EarlierSaveKept, {kept.filename().string()}});
    }
    return winner;
}

std::optional<Data::JsonSavedData> SavedGame::StoredData() const {
    bool isLoad = false;
    Data::JsonSavedData document = SaveLoadPreferences::LoadData<Data::JsonSavedData>(SaveKey, isLoad);
    if (!isLoad) return std::nullopt;
    return document;
}

bool SavedGame::Save(Data::JsonSavedData& savedData, bool isFull, bool inBackground) const {
    savedData.DateSaved = StampNow();
    std::string text;
    try {
        text = Data::ToJsonText(savedData);
    } catch (const Data::UnwritableDocumentError&) {
        return false; // an unreadable save would cost the player the game at the next start
    }
    if (!ReleaseHeldCopies()) {
        HeldWinner() = savedData; // the stores may not change yet
        WriteHeldSession(text);
        return false;
    }
    const bool stored = SaveLoadPreferences::SavingData(SaveKey, text, inBackground);
    // Only a save known to be on disk replaces the held session.
    if (stored && !inBackground) RemoveHeldSession();
    if (isFull) AndroidGPS::WriteSaveData(SaveKey, std::vector<std::uint8_t>(text.begin(), text.end()));
    return stored;
}

Data::JsonSavedData SavedGame::CreateStartSavedData() {
    Data::JsonSavedData document;
    document.DateCreated = StampNow();
    document.Gems = 250;
    document.Armament.MaxModules = 25;
    return document;
}

std::string SavedGame::ProgressText(Data::JsonSavedData document) {
    document.DateSaved = 0;
    return Data::ToJsonText(document);
}

std::filesystem::path SavedGame::BackupFolder() {
    return SaveLoadPreferences::DataFolder() / "backups";
}

void SavedGame::ResetHold() {
    Files::HeldCopies::Reset();
    HeldWinner().reset();
    SessionState() = {};
    SaveNotices::SetLasting({});
}

std::filesystem::path SavedGame::HeldSessionFile() {
    return SaveLoadPreferences::DataFolder() / "GeneralSavedGame-held.json";
}

bool SavedGame::SessionUnsaved() {
    return SessionState().unsaved;
}

void SavedGame::SaveSelection(const std::optional<Data::JsonSavedData>& localData,
                              const std::optional<Data::JsonSavedData>& cloudData,
                              const std::function<void()>& callback) const {
    const Data::JsonSavedData local = localData.value_or(CreateStartSavedData());
    const Data::JsonSavedData cloud = cloudData.value_or(CreateStartSavedData());
    const bool cloudWins = CloudWins(local, cloud);
    Data::JsonSavedData winner = cloudWins ? cloud : local;
    const auto& loser = cloudWins ? localData : cloudData;
    if (loser && Differs(*loser, winner)) KeepLosingCopy(*loser, cloudWins, winner);
    Save(winner, false);
    if (callback) callback();
}

} // namespace Idle::Game
