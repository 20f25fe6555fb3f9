#include "state/SavedGame.h"

#include "engine/WallClock.h"
#include "state/AndroidGPS.h"
#include "state/KeptCopies.h"
#include "state/SaveDocument.h"
#include "state/SaveLoadPreferences.h"

#include <exception>
#include <string>
#include <utility>

namespace Idle::Game {
namespace {

using VeskoLibrary::GPS::AndroidGPS;
using VeskoLibrary::GPS::SavedGameRequestStatus;

std::int64_t NowAsFileTime() {
    const Engine::WallClock& clock = Engine::WallClock::Current();
    return clock.ToFileTime(clock.Now());
}

// The cloud document from the read's answer; the start document (never saved, so it cannot win)
// when there is none or it cannot be read.
Data::JsonSavedData CloudDocument(SavedGameRequestStatus status,
                                  const std::optional<std::vector<std::uint8_t>>& data) {
    if (status == SavedGameRequestStatus::Success && data && !data->empty()) {
        const std::string_view text(reinterpret_cast<const char*>(data->data()), data->size());
        if (auto document = Data::FromJsonText<Data::JsonSavedData>(text)) return std::move(*document);
    }
    return SavedGame::CreateStartSavedData();
}

// On the two save stamps, then the creation stamps: a cloud save wins over a never-saved local
// document and over an older or equally old one; a newer local save wins only for the same game.
bool CloudWins(const Data::JsonSavedData& local, const Data::JsonSavedData& cloud) {
    if (cloud.DateSaved == 0) return false;
    if (local.DateSaved == 0) return true;
    if (cloud.DateSaved >= local.DateSaved) return true;
    return local.DateCreated != cloud.DateCreated;
}

// Keeps a saved local game of another creation time before the cloud's replaces it; false when
// it could not be kept.
bool KeepLosingLocalGame(const Data::JsonSavedData& local, const Data::JsonSavedData& cloud) {
    if (local.DateSaved == 0 || local.DateCreated == cloud.DateCreated) return true; // nothing lost
    try {
        Files::KeepCopy(SavedGame::BackupFolder(), SavedGame::SaveKey, ".json", Data::ToJsonText(local));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

void SavedGame::CheckSaved(std::function<void()> callback) const {
    // The handler makes its own front: this one may be gone by the time the cloud answers.
    AndroidGPS::ReadSaveData(SaveKey,
                             [callback = std::move(callback)](SavedGameRequestStatus status,
                                                              std::optional<std::vector<std::uint8_t>> data) {
                                 const SavedGame front;
                                 front.SaveSelection(front.GetData(), CloudDocument(status, data), callback);
                             });
}

Data::JsonSavedData SavedGame::GetData() const {
    bool isLoad = false;
    Data::JsonSavedData document = SaveLoadPreferences::LoadData<Data::JsonSavedData>(SaveKey, isLoad);
    return isLoad ? document : CreateStartSavedData();
}

bool SavedGame::Save(Data::JsonSavedData& savedData, bool isFull) const {
    savedData.DateSaved = NowAsFileTime();
    std::string text;
    try {
        text = Data::ToJsonText(savedData);
    } catch (const Data::UnwritableDocumentError&) {
        return false; // an unreadable save would cost the player the game at the next start
    }
    const bool stored = SaveLoadPreferences::SavingData(SaveKey, text);
    if (isFull) AndroidGPS::WriteSaveData(SaveKey, std::vector<std::uint8_t>(text.begin(), text.end()));
    return stored;
}

Data::JsonSavedData SavedGame::CreateStartSavedData() {
    Data::JsonSavedData document;
    document.DateCreated = NowAsFileTime();
    document.Gems = 250;
    document.Armament.MaxModules = 25;
    return document;
}

std::filesystem::path SavedGame::BackupFolder() {
    return SaveLoadPreferences::DataFolder() / "backups";
}

void SavedGame::SaveSelection(const Data::JsonSavedData& localData, const Data::JsonSavedData& cloudData,
                              const std::function<void()>& callback) const {
    const bool cloudWins = CloudWins(localData, cloudData) && KeepLosingLocalGame(localData, cloudData);
    Data::JsonSavedData winner = cloudWins ? cloudData : localData;
    Save(winner, false);
    if (callback) callback();
}

} // namespace Idle::Game
