/*
 * Turns a click into the next display notation and shows the result on the label. Step only asks
 * Localization for the change; the label is rewritten when the service refreshes all localised
 * items, this one included.
 */
#include "services/NotationButton.h"

#include "core/ScientificNotation.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "services/Localization.h"

#include <stdexcept>
#include <string>

namespace Idle::GameSpace {

void NotationButton::Awake() {
    Engine::Button* button = GetGameObject().GetComponent<Engine::Button>();
    if (!button) throw std::runtime_error("Object reference does not point to an instance of an object");
    _click = button->OnClick.Connect([this] { Step(); });
}

const char* NotationButton::NameKey(Game::Notation notation) {
    switch (notation) {
    case Game::Notation::Short:
        return "Notation_Short";
    case Game::Notation::Scientific:
        return "Notation_Scientific";
    case Game::Notation::Grouped:
        break;
    }
    // Reached by Grouped and by any value outside the enumeration, so a key is always returned.
    return "Notation_Grouped";
}

void NotationButton::ChangeLocalization() {
    Engine::TextLabel* label = fields._tmpValue.Get();
    if (!label) return;
    std::string text = LocalizedText(NameKey(Game::DisplayNotation()));
    text += "  ";
    // No notation is passed here: the text follows the display notation, which must therefore be
    // set before the refresh.
    text += Game::ScientificNotation(SampleAmount).ToString();
    label->SetText(text);
}

void NotationButton::Step() {
    Localization* localization = Localization::Instance();
    if (!localization) return; // quitting
    // The remainder wraps the last notation round to number 0; with a count of 3, 2 becomes (2 +
    // 1) % 3 = 0.
    const int next = (static_cast<int>(Game::DisplayNotation()) + 1) % Game::NotationCount;
    localization->SetNotation(Game::NotationFromNumber(next)); // refreshes this label too
}

} // namespace Idle::GameSpace
