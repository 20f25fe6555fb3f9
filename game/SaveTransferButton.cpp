/*
 * Passes a click on one of the save buttons to the scene's SaveClipboard, then updates the
 * confirmation and the result line from what it answers.
 */
#include "game/SaveTransferButton.h"

#include "engine/Button.h"
#include "engine/World.h"
#include "game/SaveClipboard.h"

#include <stdexcept>

namespace Idle::Game {

void SaveTransferButton::Awake() {
    Engine::Button* button = GetGameObject().GetComponent<Engine::Button>();
    if (!button) throw std::runtime_error("Object reference does not point to an instance of an object");
    _click = button->OnClick.Connect([this] { Click(); });
}

void SaveTransferButton::Click() {
    const auto found = Engine::World::Current().FindObjectsOfType<SaveClipboard>();
    if (found.empty()) return; // a window shown outside the game scene
    SaveClipboard& clipboard = *found.front();
    bool confirming = false;
    switch (fields.action) {
    case Action::Export:
        // An export abandons an import still waiting, matching the confirmation that is hidden
        // below.
        clipboard.CancelImport();
        clipboard.Export();
        break;
    case Action::Import:
        // True only when a checked save is held; the result key is then empty, so the line hides
        // while the question shows.
        confirming = clipboard.Import();
        break;
    case Action::ConfirmImport:
        clipboard.ConfirmImport();
        break;
    }
    if (Engine::GameObject* confirmation = fields.confirmation.Get()) confirmation->SetActive(confirming);
    ShowResult(clipboard.ResultKey());
}

void SaveTransferButton::ShowResult(const std::string& key) {
    GameSpace::LocalizationTmp* line = fields.result.Get();
    if (!line) return;
    line->GetGameObject().SetActive(!key.empty());
    if (!key.empty()) line->SetKeyLocalization(key);
}

} // namespace Idle::Game
