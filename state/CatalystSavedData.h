#pragma once

#include "core/SecureInt.h"
#include "state/CatalystType.h"

namespace Idle::Game {

// One catalyst's level, masked. Writing it raises nothing.
class CatalystSavedData final {
public:
    CatalystSavedData(CatalystType type, int upgradeNumber) : _type(type), _upgradeNumber(upgradeNumber) {}
    CatalystSavedData(const CatalystSavedData&) = delete;
    CatalystSavedData& operator=(const CatalystSavedData&) = delete;

    // The catalyst kind.
    [[nodiscard]] CatalystType Type() const { return _type; }
    // The catalyst's level.
    [[nodiscard]] SecureInt UpgradeNumber() const { return _upgradeNumber; }
    void SetUpgradeNumber(SecureInt value) { _upgradeNumber = value; }

private:
    CatalystType _type;
    SecureInt _upgradeNumber;
};

} // namespace Idle::Game
