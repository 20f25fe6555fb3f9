/*
 * Clones a template into inactive objects and queues them; GetItem takes from the front and Return
 * adds at the back. The queue holds handles, which go empty when an object is destroyed elsewhere,
 * so GetItem clears those from the front before it looks there.
 */
#include "battle/PoolContainer.h"

#include "battle/SceneReference.h"
#include "engine/GameObject.h"

#include <algorithm>

namespace VeskoLibrary::Pooling {

void PoolContainer::Awake() {
    if (!fields.parentItems) fields.parentItems = &GetTransform();
    for (int i = 0; i < fields.initialQuantityItems; ++i) MakeItem();
}

void PoolContainer::Return(PoolObject& item) {
    item.GetGameObject().SetActive(false);
    if (fields.isReturnToParent) item.GetTransform().SetParent(&ParentItems(), true);
    // Queued twice, one object would be handed out to two callers.
    if (std::find(_pool.begin(), _pool.end(), Engine::Handle<PoolObject>(&item)) != _pool.end()) return;
    _pool.emplace_back(&item);
}

// Empty handles behind a live one stay until they reach the front, so FreeCount can include them.
void PoolContainer::DropDestroyed() {
    while (!_pool.empty() && !_pool.front()) _pool.pop_front();
}

void PoolContainer::MakeItem() {
    const PoolObject& original = Idle::Game::Require(fields.templatePoolObject, *this, "templatePoolObject");
    Engine::Transform& parent = ParentItems();
    PoolObject& item = Engine::Clone(original, &parent);
    // PoolObject::Return finds its way back through this link and throws without it.
    item.SetPoolContainer(this);
    item.GetTransform().SetParent(&parent, true);
    item.GetGameObject().SetActive(false);
    _pool.emplace_back(&item);
}

Engine::Transform& PoolContainer::ParentItems() const {
    if (Engine::Transform* parent = fields.parentItems.Get()) return *parent;
    return GetTransform();
}

} // namespace VeskoLibrary::Pooling
