/*
 * Removes expired boosters from the shared list by scanning it once a second. The routine needs
 * both the boosters and an enabled component, so whichever of Init and enabling comes second
 * starts it.
 */
#include "upgrades/BoosterActivator.h"

#include <iterator>

namespace Idle::Game {

void BoosterActivator::Init(GameInfoBoosters& boosters) {
    _boosters = &boosters;
    if (UI::CoinMultiplierDisplay* display = fields.display.Get()) display->Init(boosters);
    if (IsActiveAndEnabled()) StartRoutine(CheckBooster());
}

void BoosterActivator::OnEnable() {
    if (_boosters) StartRoutine(CheckBooster());
}

Engine::Routine BoosterActivator::CheckBooster() {
    for (;;) {
        const auto& list = _boosters->ListBoosters();
        for (std::size_t i = 0; i < list.size();) {
            // The iterator is built anew from the index, so a deletion cannot leave the scan on a
            // stale one.
            const BoosterSaveData& booster = *std::next(list.begin(), static_cast<std::ptrdiff_t>(i));
            if (booster.IsActive())
                ++i;
            else
                _boosters->DeleteBooster(booster); // the next one moves to this index
        }
        co_await Engine::WaitSeconds{1};
    }
}

} // namespace Idle::Game
