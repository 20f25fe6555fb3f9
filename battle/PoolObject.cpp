/*
 * Remembers which container an object belongs to, so that whoever holds the object can give it
 * back without knowing the container.
 */
#include "battle/PoolObject.h"

#include "battle/PoolContainer.h"
#include "engine/GameObject.h"

#include <stdexcept>

namespace VeskoLibrary::Pooling {

Pooling::PoolContainer* PoolObject::PoolContainer() const {
    return _poolContainer.Get();
}

void PoolObject::SetPoolContainer(Pooling::PoolContainer* container) {
    _poolContainer = container;
}

void PoolObject::Return() {
    Pooling::PoolContainer* container = _poolContainer.Get();
    // Empty when no container was set, and also when the container has been destroyed since.
    if (!container)
        throw std::logic_error("the pooled object " + GetGameObject().Name() +
                               " has no container to return to");
    container->Return(*this);
}

} // namespace VeskoLibrary::Pooling
