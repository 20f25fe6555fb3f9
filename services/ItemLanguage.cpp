/*
 * Connects the button on the same object to the Localization service, so that a click selects the
 * language held in the fields. The connection is kept in _click, and a click does nothing when the
 * service no longer exists.
 */
#include "services/ItemLanguage.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "services/Localization.h"

#include <stdexcept>

using Idle::GameSpace::Localization;

void ItemLanguage::Awake() {
    Engine::Button* button = GetGameObject().GetComponent<Engine::Button>();
    if (!button) throw std::runtime_error("Object reference does not point to an instance of an object");
    _click = button->OnClick.Connect([this] { Select(); });
}

void ItemLanguage::Select() {
    Localization* localization = Localization::Instance();
    // The language already shown is not loaded again.
    if (localization && localization->Language() != fields._language)
        localization->SetLanguage(fields._language);
}
