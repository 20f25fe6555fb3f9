#include "state/SavedGame.h"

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
    a.DateSaved = 0;
    b.DateSaved = 0;
    try {
        return Data::ToJsonText(a) != Data::ToJsonText(b);
    } catch (const Data::UnwritableDocumentError&) {
        return true;
    }
}

// The cloud document from the read's answer; the start document (never saved, so it cannot win)
// when there is none or it cannot be read. Bytes that cannot be read are kept under "damaged/"
// first, as the next cloud save would replace them.
std::optional<Data::JsonSavedData> CloudDocument(SavedGameRequestStatus status,
                                                 const std::optional<std::vector<std::uint8_t>>& data) {
    if (status != SavedGameRequestStatus::Success || !data || data->empty()) return std::nullopt;
    const std::string text(data->begin(), data->end());
    if (auto document = Data::FromJsonText<Data::JsonSavedData>(text)) return document;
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
    SaveNotices::Report("the copies held back are kept now; saving goes on",
                        {SaveNoticeKey::HeldCopiesKept});
    return true;
}

} // namespace

void SavedGame::CheckSaved(std::function<void()> callback) const {
    // The handler makes its own front: this one may be gone by the time the cloud answers.
    AndroidGPS::ReadSaveData(SaveKey,
                             [callback = std::move(callback)](SavedGameRequestStatus status,
                                                              std::optional<std::vector<std::uint8_t>> data) {
                                 const SavedGame front;
                                 const auto local = front.StoredData();
                                 front.SaveSelection(local, CloudDocument(status, data), callback);
                             });
}

Data::JsonSavedData SavedGame::GetData() const {
    if (HeldWinner() && Files::HeldCopies::Any()) return *HeldWinner();
    return StoredData().value_or(CreateStartSavedData());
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
        HeldWinner() = savedData; // nothing on disk may change yet
        return false;
    }
    const bool stored = SaveLoadPreferences::SavingData(SaveKey, text, inBackground);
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

std::filesystem::path SavedGame::BackupFolder() {
    return SaveLoadPreferences::DataFolder() / "backups";
}

void SavedGame::ResetHold() {
    Files::HeldCopies::Reset();
    HeldWinner().reset();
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
