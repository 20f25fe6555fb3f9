#pragma once

#include "battle/PoolObject.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

#include <deque>
#include <stdexcept>

namespace VeskoLibrary::Pooling {

// A pool of clones of one template object. Free objects wait inactive in first-in first-out order; the
// pool grows by one object whenever it is asked for one while empty and never destroys any.
class PoolContainer final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<PoolObject> templatePoolObject; // the template object
        Engine::Handle<Engine::Transform> parentItems; // the parent of pooled objects (empty: own transform)
        int initialQuantityItems = 0;                  // objects made when the container is created
        bool isReturnToParent = true;                  // put returned objects back under parentItems
    };
    Fields fields;

    // The free object that waited longest (a new one when none is free), still inactive: the caller
    // places and activates it. Throws std::logic_error when the pooled objects are not Ts; the object then
    // stays in the pool.
    template <class T>
    T& GetItem() {
        DropDestroyed();
        if (_pool.empty()) MakeItem();
        auto* item = dynamic_cast<T*>(_pool.front().Get());
        if (!item) throw std::logic_error("the pooled object is not of the kind asked for");
        _pool.pop_front();
        return *item;
    }
    // Takes an object back: deactivates it, puts it under parentItems when isReturnToParent, and queues
    // it behind the objects already free. An object that is already free is not queued twice.
    void Return(PoolObject& item);

    // How many objects are free.
    [[nodiscard]] std::size_t FreeCount() const { return _pool.size(); }

    // Makes the initial objects.
    void Awake() override;

private:
    void MakeItem();
    // Forgets free objects that someone destroyed.
    void DropDestroyed();
    [[nodiscard]] Engine::Transform& ParentItems() const;

    std::deque<Engine::Handle<PoolObject>> _pool;
};

} // namespace VeskoLibrary::Pooling
