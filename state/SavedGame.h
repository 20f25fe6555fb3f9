#pragma once

#include "state/JsonSavedData.h"

#include <filesystem>
#include <functional>

namespace Idle::Game {

// The save front: reads the local document, chooses between it and the cloud copy at start-up,
// and writes documents locally (SaveLoadPreferences) and to the cloud (AndroidGPS). Holds no state.
class SavedGame final {
public:
    // The key of the local entry and the name of the cloud saved game.
    static constexpr const char* SaveKey = "GeneralSavedGame";

    // Start-up selection: reads the cloud copy, chooses it or the local document (see the source
    // for the rules), stores the winner locally and then calls callback. A local game of another
    // creation time that loses is first kept in a file under "backups/" in the data folder; when
    // that file cannot be written the local game wins instead.
    void CheckSaved(std::function<void()> callback) const;

    // The local document, or the start document when the store has none or cannot read it.
    [[nodiscard]] Data::JsonSavedData GetData() const;

    // Stamps DateSaved with now, writes the document to the local store and, when isFull, to the
    // cloud. False when the local store could not be written to disk or the document holds a
    // value that cannot be saved (then nothing is written anywhere).
    bool Save(Data::JsonSavedData& savedData, bool isFull) const;

    // The document of a new game: created now, never saved, 250 gems, a module maximum of 25.
    [[nodiscard]] static Data::JsonSavedData CreateStartSavedData();

    // Where local games that lost to the cloud copy of another game are kept.
    [[nodiscard]] static std::filesystem::path BackupFolder();

private:
    void SaveSelection(const Data::JsonSavedData& localData, const Data::JsonSavedData& cloudData,
                       const std::function<void()>& callback) const;
};

} // namespace Idle::Game
