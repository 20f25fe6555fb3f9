/*
 * Connects to the tap source while enabled and hands each tap's point to a TapParticle taken from
 * the pool.
 */
#include "battle/TapParticleCreator.h"

#include "battle/SceneReference.h"
#include "battle/TapParticle.h"

namespace Idle::Game {

void TapParticleCreator::OnEnable() {
    _tap = Require(fields.tapOnField, *this, "tapOnField")
               .OnTap.Connect(this, &TapParticleCreator::CreateParticle);
}

void TapParticleCreator::OnDisable() {
    _tap.Disconnect();
}

void TapParticleCreator::CreateParticle(Engine::Vector2 point) {
    // Required at each tap, not in OnEnable as the tap source is.
    auto& pool = Require(fields.poolContainer, *this, "poolContainer");
    pool.GetItem<TapParticle>().Init(point);
}

} // namespace Idle::Game
