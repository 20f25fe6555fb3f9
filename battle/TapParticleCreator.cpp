#include "battle/TapParticleCreator.h"

#include "battle/SceneReference.h"
#include "battle/TapParticle.h"

namespace Idle::Game {

void TapParticleCreator::OnEnable() {
    Require(fields.tapOnField, *this, "tapOnField").OnTap.Add(this, &TapParticleCreator::CreateParticle);
}

void TapParticleCreator::OnDisable() {
    if (TapOnField* tapOnField = fields.tapOnField.Get())
        tapOnField->OnTap.Remove(this, &TapParticleCreator::CreateParticle);
}

void TapParticleCreator::CreateParticle(Engine::Vector2 point) {
    auto& pool = Require(fields.poolContainer, *this, "poolContainer");
    pool.GetItem<TapParticle>().Init(point);
}

} // namespace Idle::Game
