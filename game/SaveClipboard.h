#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameSceneInitializer.h"
#include "state/JsonSavedData.h"

#include <optional>
#include <string>

namespace Idle::Game {

// Export and import of the saved game through the system clipboard, for the settings window's
// "Export" and "Import" buttons: the clipboard carries the Base64 of the save document. An import
// is checked first and waits for the player's confirmation before it replaces the game; then the
// game it replaces is kept under "backups/", the imported one becomes the local and the cloud save,
// and the game scene starts again from it. Every outcome is told through SaveNotices; those that
// leave the game scene as it is are for the settings window's own line (ResultKey), not the screen.
class SaveClipboard final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<GameSceneInitializer> initializer; // the game state to save and replace
    };
    Fields fields;

    // Saves the game and puts its document on the clipboard; false (after a notice) when it fails.
    bool Export();
    // Reads and checks the clipboard's saved game and holds it for ConfirmImport; false (after a
    // notice naming the problem) when the clipboard holds none. Nothing changes yet.
    bool Import();
    // Whether a checked import waits for confirmation.
    [[nodiscard]] bool ImportPending() const { return _pending.has_value(); }
    // Replaces the game by the pending import and restarts the game scene from it; false (after a
    // notice) when none is pending or it cannot be stored, and then the game goes on unchanged.
    bool ConfirmImport();
    // Drops the pending import.
    void CancelImport() { _pending.reset(); }
    // The SaveNoticeKey of the last outcome for the window where the player acted; empty while an
    // import waits for confirmation.
    [[nodiscard]] const std::string& ResultKey() const { return _resultKey; }

private:
    std::optional<Data::JsonSavedData> _pending;
    std::string _resultKey;
};

} // namespace Idle::Game
