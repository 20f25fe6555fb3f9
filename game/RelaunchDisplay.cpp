/*
 * Fills the relaunch window from the current run and handles the clicks of its buttons. Opening
 * hides the confirmation and draws the texts; an Ask click then shows the confirmation if the run
 * is unlocked, and a Confirm click calls Relauncher::Relaunch. Display and buttons keep no copy of
 * the run's state: both ask the Relauncher when they need an answer.
 */
#include "game/RelaunchDisplay.h"

#include "game/CareerText.h"

#include <stdexcept>

namespace Idle::Game {

// Hiding comes with each opening, so a question left open last time does not show again.
void RelaunchDisplay::OnEnable() {
    if (Engine::GameObject* confirmation = fields.confirmation.Get()) confirmation->SetActive(false);
    Render();
}

void RelaunchDisplay::Render() {
    const Relauncher* relauncher = fields.relauncher.Get();
    const GameSceneInitializer* initializer = relauncher ? relauncher->fields.initializer.Get() : nullptr;
    const GameInfo* info = initializer ? initializer->GameInfo() : nullptr;
    // A missing link in the chain leaves the labels as they were; past this point relauncher and
    // initializer are both non-null.
    if (!info) return;
    const ScientificNotation cores = info->Career().Cores();
    const ScientificNotation gained = relauncher->CoresGained();
    const bool unlocked = relauncher->IsUnlocked();
    if (Engine::TextLabel* owned = fields.owned.Get())
        owned->SetText(Localized("Relaunch_Owned",
                                 {CountText(cores), FactorText(info->Career().DamageFactor(initializer->Rules()))}));
    // With 40 cores owned and 36 to gain, the unlocked text gets 76 while the button label below
    // gets 36.
    if (Engine::TextLabel* text = fields.info.Get())
        text->SetText(unlocked ? Localized("Relaunch_Info", {CountText(cores + gained)})
                               : Localized("Relaunch_Locked", {CountText(relauncher->UnlockLevel()),
                                                               CountText(relauncher->RunHighestLevel())}));
    if (Engine::TextLabel* label = fields.buttonLabel.Get())
        label->SetText(Localized("Relaunch_Button", {CountText(gained)}));
    if (Engine::Button* button = fields.button.Get()) button->SetInteractable(unlocked);
}

void RelaunchDisplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.relauncher);
    map.Remap(fields.owned);
    map.Remap(fields.info);
    map.Remap(fields.buttonLabel);
    map.Remap(fields.button);
    map.Remap(fields.confirmation);
}

void RelaunchButton::Awake() {
    Engine::Button* button = GetGameObject().GetComponent<Engine::Button>();
    if (!button) throw std::runtime_error("Object reference does not point to an instance of an object");
    _click = button->OnClick.Connect([this] {
        Relauncher* relauncher = fields.relauncher.Get();
        Engine::GameObject* confirmation = fields.confirmation.Get();
        if (!relauncher) return;
        if (fields.action == Action::Ask) {
            // Asks again at the click, so a locked run hides the confirmation instead of showing
            // it.
            if (confirmation) confirmation->SetActive(relauncher->IsUnlocked());
        } else if (!relauncher->Relaunch() && confirmation) {
            // Only a refused relaunch needs this; a successful one reloads the scene.
            confirmation->SetActive(false);
        }
    });
}

void RelaunchButton::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.relauncher);
    map.Remap(fields.confirmation);
}

} // namespace Idle::Game
