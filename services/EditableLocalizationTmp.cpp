/*
 * Keeps the localised text in _valueLocalization, apart from what the label shows, so each
 * AddValue builds on the plain text and replaces the previous value instead of piling up behind
 * it.
 */
#include "services/EditableLocalizationTmp.h"

#include "engine/GameObject.h"
#include "services/Localization.h"

namespace Idle::GameSpace {

void EditableLocalizationTmp::Awake() {
    _tmp = GetGameObject().GetComponent<Engine::TextLabel>();
}

void EditableLocalizationTmp::ChangeLocalization() {
    Engine::TextLabel* label = _tmp.Get();
    if (!label) return;
    _valueLocalization = LocalizedText(fields._keyLocalization);
    label->SetText(_valueLocalization);
    // Raised last, so a handler that calls AddValue joins its value to the new text.
    OnChangeLocaliazation.Raise();
}

void EditableLocalizationTmp::AddValue(const std::string& value, PlacementType placementType) {
    Engine::TextLabel* label = _tmp.Get();
    if (!label) return;
    label->SetText(placementType == PlacementType::Start ? value + " " + _valueLocalization
                                                         : _valueLocalization + " " + value);
}

} // namespace Idle::GameSpace
