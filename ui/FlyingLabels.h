#pragma once

#include "battle/PoolContainer.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "ui/FlyingLabel.h"

#include <cstddef>
#include <deque>
#include <string>

namespace Idle::Game::UI {

// Launches pooled flying labels in an area, never more than a limit at once: past it, the oldest
// label still flying is taken back first, so the pool stays small however fast the player taps.
class FlyingLabels {
public:
    FlyingLabels(std::size_t maxAlive) : _maxAlive(maxAlive) {}

    // Launches one label of pool on its flight as given; returns it.
    FlyingLabel& Launch(VeskoLibrary::Pooling::PoolContainer& pool, const std::string& text, const Flight& flight);
    // Launches one label of pool over area (the labels' parent), moving its flight as little as
    // needed to keep it whole inside the safe area and below the ceiling (when one is given).
    FlyingLabel& Launch(VeskoLibrary::Pooling::PoolContainer& pool, const std::string& text, const Flight& flight,
                        const Engine::RectTransform& area, const Engine::RectTransform* ceiling);
    // How many are flying.
    [[nodiscard]] std::size_t AliveCount();
    [[nodiscard]] std::size_t MaxAlive() const { return _maxAlive; }

private:
    void DropLanded();
    // A label of pool to launch, the oldest flying one taken back first when all may fly.
    FlyingLabel& Take(VeskoLibrary::Pooling::PoolContainer& pool);

    std::size_t _maxAlive;
    std::deque<Engine::Handle<FlyingLabel>> _alive; // oldest first
};

} // namespace Idle::Game::UI
