/*
 * Looks the transform up once, in Awake or on an earlier call to transform(), and then reuses the
 * pointer.
 */
#include "battle/CachedComponent.h"

namespace VeskoLibrary::Common {

Engine::Transform& CachedComponent::transform() {
    if (!_cachedTransform) _cachedTransform = &GetTransform();
    return *_cachedTransform;
}

void CachedComponent::Awake() {
    if (!_cachedTransform) _cachedTransform = &GetTransform();
}

} // namespace VeskoLibrary::Common
