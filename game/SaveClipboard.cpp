/*
 * Moves the saved game out to the clipboard, and back in two steps: Import checks the text and
 * parks the document in _pending, and ConfirmImport takes it from there, stores it and reloads the
 * scene. Failures of the transfer arrive as SaveTransferError and end in a notice, a result key
 * and false. The button code reads that key after its call to choose what to show.
 */
#include "game/SaveClipboard.h"

#include "battle/SceneReference.h"
#include "engine/Clipboard.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "state/SaveDocument.h"
#include "state/SaveNotices.h"
#include "state/SaveTransfer.h"

#include <algorithm>
#include <string>

namespace Idle::Game {
namespace {

// A level below 1 is told as level 1, so a document holding 0 reads "level 1".
std::string LevelOf(const Data::JsonSavedData& document) {
    return "level " + std::to_string(std::max(document.Level.CurrentLevel, 1));
}

} // namespace

bool SaveClipboard::Export() {
    GameInfo* info = Require(fields.initializer, *this, "initializer").GameInfo();
    try {
        // Saves before ExportText runs, so the text holds the game as played now; a missing game
        // takes the same failure path as a failed save.
        if (info == nullptr || !info->SaveData())
            throw SaveTransferError("the game could not be saved first");
        const std::string text = SaveTransfer::ExportText();
        if (!Engine::Clipboard::SetText(SaveTransfer::ToClipboardText(text)))
            throw SaveTransferError("the clipboard refused it");
        SaveNotices::Tell("the saved game (" + LevelOf(*Data::FromJsonText<Data::JsonSavedData>(text)) +
                          ") was copied to the clipboard");
        _resultKey = SaveNoticeKey::Exported;
        return true;
    } catch (const SaveTransferError& e) {
        SaveNotices::Tell(std::string("the saved game was not copied to the clipboard: ") + e.what());
        _resultKey = SaveNoticeKey::ExportFailed;
        return false;
    }
}

bool SaveClipboard::Import() {
    // Drops an earlier import first, so a failed read cannot leave an old document waiting for
    // confirmation.
    _pending.reset();
    const auto text = Engine::Clipboard::Text();
    try {
        if (!text) throw SaveTransferError("cannot be read");
        _pending = SaveTransfer::FromClipboardText(*text);
        _resultKey.clear(); // the question shows instead
        return true;
    } catch (const SaveTransferError& e) {
        SaveNotices::Tell(std::string("nothing was imported: the clipboard ") + e.what());
        _resultKey = SaveNoticeKey::NoSaveInClipboard;
        return false;
    }
}

bool SaveClipboard::ConfirmImport() {
    if (!_pending) return false;
    GameInfo* info = Require(fields.initializer, *this, "initializer").GameInfo();
    // Empties _pending before storing: after a failure the player has to import again, and a
    // repeated confirm just returns false.
    const Data::JsonSavedData document = *std::exchange(_pending, std::nullopt);
    if (info != nullptr) {
        // The game as played now is what the backup of the replaced game must hold.
        info->RequestSave();
        info->Autosave(0);
    }
    try {
        // StopSaving waits until this has succeeded; if it throws, the game on the field goes on
        // saving.
        const auto kept = SaveTransfer::Import(document, true);
        // From here on the game on the field is the replaced one: it must never save over the import.
        if (info != nullptr) info->StopSaving();
        SaveNotices::Report("the saved game from the clipboard (" + LevelOf(document) +
                                ") replaced the game" +
                                (kept.empty() ? "" : ", which was kept in " + kept.string()),
                            {SaveNoticeKey::Imported});
    } catch (const SaveTransferError& e) {
        SaveNotices::Tell(std::string("the saved game from the clipboard was not imported: ") + e.what());
        _resultKey = SaveNoticeKey::ImportFailed;
        return false;
    }
    // The settings window goes with the scene: the game screen tells the import (the Report above).
    _resultKey = SaveNoticeKey::Imported;
    Engine::SceneManager::LoadScene(GetGameObject().GetScene().BuildIndex());
    return true;
}

} // namespace Idle::Game
