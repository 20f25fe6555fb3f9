/*
 * Hands enabling to the world, routines to the scheduler and cloning to the stored factory.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/RoutineScheduler.h"
#include "engine/World.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    // Once destruction is queued only the flag changes; the world is not told, so this call
    // triggers no OnEnable or OnDisable.
    if (_destroyQueued) {
        _enabled = enabled;
        return;
    }
    World::Current().SetEnabled(*this, enabled);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled()) return {};
    return RoutineScheduler::Current().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) {
    RoutineScheduler::Current().Stop(*this, routine);
}

void Component::StopAllRoutines() {
    RoutineScheduler::StopAllOf(*this);
}

std::unique_ptr<Component> Component::CloneComponent() const {
    // Needs _factory to be set beforehand, as it starts out null.
    return _factory(*this);
}

} // namespace Engine
