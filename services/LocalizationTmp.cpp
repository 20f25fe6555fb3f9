/*
 * Finds the label once in Awake and writes the looked-up text into it whenever the object is
 * enabled, the language changes or another key is set.
 */
#include "services/LocalizationTmp.h"

#include "engine/GameObject.h"
#include "services/Localization.h"

namespace Idle::GameSpace {

void LocalizationTmp::Awake() {
    _tmp = GetGameObject().GetComponent<Engine::TextLabel>();
}

void LocalizationTmp::ChangeLocalization() {
    if (Engine::TextLabel* label = _tmp.Get()) label->SetText(LocalizedText(fields._keyLocalization));
}

void LocalizationTmp::SetKeyLocalization(std::string key) {
    // Stored before the refresh, which reads it; later language changes use the new key as well.
    fields._keyLocalization = std::move(key);
    ChangeLocalization();
}

} // namespace Idle::GameSpace
