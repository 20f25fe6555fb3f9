/*
 * Caps how many pooled labels fly at once, using a queue of handles with the oldest first. Both
 * Launch forms go through Take, which drops finished labels, takes back the oldest until there is
 * room, and queues the new one. Take must be followed by a launch, because the next DropLanded
 * forgets a label that is not flying.
 */
#include "ui/FlyingLabels.h"

#include "engine/GameObject.h"

#include <algorithm>

namespace Idle::Game::UI {

FlyingLabel& FlyingLabels::Take(VeskoLibrary::Pooling::PoolContainer& pool) {
    DropLanded();
    // With a limit of 3 and 3 flying, one label goes back. The empty check ends the loop for a
    // limit of 0, where one label still flies.
    while (_alive.size() >= _maxAlive && !_alive.empty()) {
        _alive.front()->Return();
        _alive.pop_front();
    }
    FlyingLabel& label = pool.GetItem<FlyingLabel>();
    _alive.emplace_back(&label);
    return label;
}

FlyingLabel& FlyingLabels::Launch(VeskoLibrary::Pooling::PoolContainer& pool, const std::string& text,
                                  const Flight& flight) {
    FlyingLabel& label = Take(pool);
    label.Launch(text, flight);
    return label;
}

FlyingLabel& FlyingLabels::Launch(VeskoLibrary::Pooling::PoolContainer& pool, const std::string& text,
                                  const Flight& flight, const Engine::RectTransform& area,
                                  const Engine::RectTransform* ceiling) {
    FlyingLabel& label = Take(pool);
    const Engine::RectTransform* rect = label.GetGameObject().GetRectTransform();
    label.Launch(text, rect ? KeptInside(flight, *rect, area, FlightRoom(area, ceiling)) : flight);
    return label;
}

std::size_t FlyingLabels::AliveCount() {
    DropLanded();
    return _alive.size();
}

void FlyingLabels::DropLanded() {
    std::erase_if(_alive,
                  [](const Engine::Handle<FlyingLabel>& label) { return !label || !label->IsFlying(); });
}

} // namespace Idle::Game::UI
