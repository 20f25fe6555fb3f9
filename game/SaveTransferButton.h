#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Idle::Game {

// A button of the settings window that moves the saved game through the clipboard, by the scene's
// SaveClipboard: "Export", "Import" (which shows the confirmation once the clipboard holds a saved
// game) and the confirmation's button, which replaces the game.
class SaveTransferButton final : public Engine::Component {
public:
    enum class Action { Export, Import, ConfirmImport };

    struct Fields {
        Action action = Action::Export;
        Engine::Handle<Engine::GameObject> confirmation; // shown by Import, hidden by the others
    };
    Fields fields;

    // Follows the clicks of the button on its own object (refused when there is none).
    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override { map.Remap(fields.confirmation); }

private:
    void Click();

    Engine::ScopedConnection _click;
};

} // namespace Idle::Game
