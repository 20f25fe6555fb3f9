/*
 * Shows a state by activating one of two objects, resolving both references before it changes
 * either.
 */
#include "ui/SwitchSceneObject.h"

#include "ui/Reference.h"

namespace VeskoLibrary::UI {

void SwitchSceneObject::Awake() {
    Require(fields._first).SetActive(true);
    Require(fields._second).SetActive(true);
    // Forced, because the argument equals the stored state: an unforced call would return at once
    // and leave both objects active.
    TrySwitch(fields._isFirst, true);
}

bool SwitchSceneObject::TrySwitch(bool isFirst, bool isForcibly) {
    if (!isForcibly && isFirst == fields._isFirst) return false;
    Engine::GameObject& first = Require(fields._first);
    Engine::GameObject& second = Require(fields._second);
    first.SetActive(isFirst);
    second.SetActive(!isFirst);
    fields._isFirst = isFirst;
    return true;
}

void SwitchSceneObject::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._first);
    map.Remap(fields._second);
}

} // namespace VeskoLibrary::UI
