#pragma once

#include "state/JsonSavedData.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Idle::Game {

// The save front: reads the local document, chooses between it and the cloud copy at start-up,
// and writes documents locally (SaveLoadPreferences) and to the cloud (AndroidGPS). Its only state
// is process-wide: the winner of a start whose losing copy could not be kept yet (see CheckSaved).
class SavedGame final {
public:
    // The key of the local entry and the name of the cloud saved game.
    static constexpr const char* SaveKey = "GeneralSavedGame";

    // Start-up selection: reads the cloud copy, chooses it or the local document (see the source
    // for the rules), stores the winner locally and then calls callback. A losing copy that holds
    // other progress than the winner is first kept in a file under "backups/" in the data folder,
    // and SaveNotices says which copy was chosen and where the other went. A cloud copy that
    // cannot be read is kept under "damaged/". When a copy cannot be kept, the winner is played
    // from memory and neither store is written until it can be (Files::HeldCopies).
    void CheckSaved(std::function<void()> callback) const;

    // The local document, or the start document when the store has none or cannot read it; while
    // copies are held back, the winner of the start as last saved in memory.
    [[nodiscard]] Data::JsonSavedData GetData() const;

    // Stamps DateSaved with now (never later than the real time), writes the document to the local
    // store and, when isFull, to the cloud. False when the local store could not be written to
    // disk, the document holds a value that cannot be saved, or copies held back still cannot be
    // kept (then nothing is written anywhere). inBackground writes the local file on the store's
    // writer thread (SaveLoadPreferences::SavingData), for saves made during play.
    bool Save(Data::JsonSavedData& savedData, bool isFull, bool inBackground = false) const;

    // The document of a new game: created now, never saved, 250 gems, a module maximum of 25.
    [[nodiscard]] static Data::JsonSavedData CreateStartSavedData();

    // Now as a file time for save stamps: the game's clock, never later than the machine's real
    // time (a headless run's virtual clock may run hours ahead).
    [[nodiscard]] static std::int64_t StampNow();

    // Where local games that lost to the cloud copy of another game are kept.
    [[nodiscard]] static std::filesystem::path BackupFolder();
    // The document's text without its save stamp, which every start renews: two documents hold
    // the same game and progress exactly when these match. Throws Data::UnwritableDocumentError.
    [[nodiscard]] static std::string ProgressText(Data::JsonSavedData document);

    // Forgets copies held back and the winner held in memory (a new install, in tests).
    static void ResetHold();

    // Where a session is written while saving is held: beside the store, tried at every save and
    // at quit, and a candidate of the next start's choice like the stored copies.
    [[nodiscard]] static std::filesystem::path HeldSessionFile();
    // Whether the last save could write the session nowhere: neither the store (saving held) nor
    // the held session file. A quit in that state has lost what was played since.
    [[nodiscard]] static bool SessionUnsaved();

private:
    // The stored local document, or none when the store has none or cannot read it.
    [[nodiscard]] std::optional<Data::JsonSavedData> StoredData() const;
    // The stored document, or the held session of an earlier run when that was saved later.
    [[nodiscard]] std::optional<Data::JsonSavedData> LocalCandidate() const;
    void SaveSelection(const std::optional<Data::JsonSavedData>& localData,
                       const std::optional<Data::JsonSavedData>& cloudData,
                       const std::function<void()>& callback) const;
};

} // namespace Idle::Game
