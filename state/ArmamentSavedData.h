#pragma once

#include "core/SecureInt.h"
#include "engine/Event.h"
#include "state/ArmamentType.h"

namespace Idle::Game {

// One turret's progress: upgrades bought and modules fitted, both masked. Every write of either
// counter raises its event with (previous, current), also when nothing changed.
class ArmamentSavedData final {
public:
    Engine::Event<int, int> OnChangeUpgradeNumber;
    Engine::Event<int, int> OnChangeCountModules;

    ArmamentSavedData(ArmamentType armamentType, int upgradeNumber, int countModules);
    ArmamentSavedData(const ArmamentSavedData&) = delete;
    ArmamentSavedData& operator=(const ArmamentSavedData&) = delete;

    // The turret type.
    [[nodiscard]] ArmamentType Type() const { return _type; }
    // The number of upgrades bought.
    [[nodiscard]] SecureInt UpgradeNumber() const { return _upgradeNumber; }
    void SetUpgradeNumber(SecureInt value);
    // The modules fitted to this turret.
    [[nodiscard]] SecureInt CountModules() const { return _countModules; }
    void SetCountModules(SecureInt value);

private:
    ArmamentType _type;
    SecureInt _upgradeNumber;
    SecureInt _countModules;
};

} // namespace Idle::Game
