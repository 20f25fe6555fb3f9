/*
 * Both setters copy the old value, store the new one and only then raise, so a listener that reads
 * the object back finds the new value.
 */
#include "state/ArmamentSavedData.h"

namespace Idle::Game {

ArmamentSavedData::ArmamentSavedData(ArmamentType armamentType, int upgradeNumber, int countModules)
    : _type(armamentType) {
    // No listener can be attached during construction, so these two calls raise nothing.
    SetUpgradeNumber(upgradeNumber);
    SetCountModules(countModules);
}

void ArmamentSavedData::SetUpgradeNumber(SecureInt value) {
    const int previous = _upgradeNumber;
    _upgradeNumber = value;
    if (OnChangeUpgradeNumber.HasListeners()) OnChangeUpgradeNumber.Raise(previous, _upgradeNumber);
}

void ArmamentSavedData::SetCountModules(SecureInt value) {
    const int previous = _countModules;
    _countModules = value;
    if (OnChangeCountModules.HasListeners()) OnChangeCountModules.Raise(previous, _countModules);
}

} // namespace Idle::Game
