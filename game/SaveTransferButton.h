#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "services/LocalizationTmp.h"

#include <string>

namespace Idle::Game {

// A button of the settings window that moves the saved game through the clipboard, by the scene's
// SaveClipboard: "Export", "Import" (which shows the confirmation once the clipboard holds a saved
// game) and the confirmation's button, which replaces the game. The outcome shows, in the player's
// language, on the window's own result line.
class SaveTransferButton final : public Engine::Component {
public:
    enum class Action { Export, Import, ConfirmImport };

    struct Fields {
        Action action = Action::Export;
        Engine::Handle<Engine::GameObject> confirmation; // shown by Import, hidden by the others
        Engine::Handle<GameSpace::LocalizationTmp> result; // the window's line that tells the outcome
    };
    Fields fields;

    // Follows the clicks of the button on its own object (refused when there is none).
    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override {
        map.Remap(fields.confirmation);
        map.Remap(fields.result);
    }

private:
    void Click();
    void ShowResult(const std::string& key);

    Engine::ScopedConnection _click;
};

} // namespace Idle::Game
