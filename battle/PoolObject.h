#pragma once

#include "battle/CachedComponent.h"
#include "engine/Object.h"

namespace VeskoLibrary::Pooling {

class PoolContainer;

// An object made by a PoolContainer; Return hands it back to its container.
class PoolObject : public Common::CachedComponent {
public:
    // The container that made this object, or nullptr.
    [[nodiscard]] Pooling::PoolContainer* PoolContainer() const;
    // Sets the container that made this object.
    void SetPoolContainer(Pooling::PoolContainer* container);

    // Hands this object back to its container (which deactivates it). Throws std::logic_error when it
    // has no container.
    virtual void Return();

private:
    Engine::Handle<Pooling::PoolContainer> _poolContainer;
};

} // namespace VeskoLibrary::Pooling
