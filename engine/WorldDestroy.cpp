/*
 * Splits destruction into marking and freeing. QueueDestroy marks its target at once, stops its
 * routines, unregisters it and puts it in a queue; ProcessDestroyQueue later works through the
 * queues in rounds. Within a round the OnDisable and OnDestroy callbacks of the queued items run
 * before FreeQueued releases memory, so callbacks can still reach the other objects of that round.
 */
#include "engine/World.h"

#include "engine/RoutineScheduler.h"
#include "engine/WorldTree.h"

#include <algorithm>

// The destroy queue: what Destroy marks at once, and the end-of-frame teardown that frees it.
namespace Engine {

using detail::CollectTree;
using detail::Take;

void World::MarkDestroyed(GameObject& root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* o : tree) {
        for (const auto& c : o->_components) {
            // A component destroyed on its own earlier is already stopped and unregistered, so it
            // is not handled twice.
            if (c->_destroyQueued) continue;
            c->_destroyQueued = true;
            RoutineScheduler::StopAllOf(*c);
            c->Unregister();
        }
        // Tested only after the component loop, so a second pass over a marked object still
        // catches components that are not marked yet.
        if (o->_destroyQueued) continue;
        o->_destroyQueued = true;
        o->_transform->Unregister();
        o->Unregister();
    }
}

void World::QueueDestroy(GameObject& object) {
    if (object._destroyQueued) return;
    MarkDestroyed(object);
    _destroyObjects.push_back(&object);
}

void World::QueueDestroy(Component& component) {
    if (component._destroyQueued) return;
    component._destroyQueued = true;
    RoutineScheduler::StopAllOf(component);
    component.Unregister();
    _destroyComponents.push_back(&component);
}

void World::TearDown(GameObject& root) {
    // Objects or components that joined the subtree after Destroy was called go with it.
    MarkDestroyed(root);
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    // Walks the list backwards, so children come before parents and later components before
    // earlier ones. The whole subtree is disabled before the first OnDestroy below.
    for (auto o = tree.rbegin(); o != tree.rend(); ++o) {
        const auto& parts = (*o)->_components;
        for (auto c = parts.rbegin(); c != parts.rend(); ++c) Disable(**c);
        (*o)->_activeInHierarchy = false;
    }
    for (auto o = tree.rbegin(); o != tree.rend(); ++o) {
        const auto& parts = (*o)->_components;
        for (auto c = parts.rbegin(); c != parts.rend(); ++c) {
            // Clearing the flag before the call makes OnDestroy run once, even if a child and then
            // its parent were queued in the same frame and the child is visited by both teardowns.
            if ((*c)->_awake) {
                (*c)->_awake = false;
                (*c)->OnDestroy();
            }
        }
    }
}

void World::ProcessDestroyQueue() {
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        // Taking the queues leaves them empty, so whatever the callbacks destroy lands in fresh
        // lists and keeps the outer loop going for another round.
        const std::vector<GameObject*> objects = Take(_destroyObjects);
        const std::vector<Component*> components = Take(_destroyComponents);
        // Callbacks first, for everything of this round; they may queue more for the next round.
        for (GameObject* o : objects) TearDown(*o);
        for (Component* c : components) {
            if (c->_gameObject->_destroyQueued) continue; // its object's teardown covers it
            Disable(*c);
            if (c->_awake) {
                c->_awake = false;
                c->OnDestroy();
            }
        }
        FreeQueued(objects, components);
    }
}

void World::FreeQueued(const std::vector<GameObject*>& objects, const std::vector<Component*>& components) {
    // These lists hold plain pointers, so they must drop marked components before the owners below
    // free them.
    std::erase_if(_components, [](Component* c) { return c->_destroyQueued; });
    std::erase_if(_waitingStart, [](Component* c) { return c->_destroyQueued; });
    for (Component* c : components) {
        // Such a component is freed along with its object, possibly a round later if a callback of
        // this round destroyed that object. This loop must precede the freeing of objects, because
        // it reads the component's object.
        if (c->_gameObject->_destroyQueued) continue;
        std::erase_if(c->_gameObject->_components,
                      [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    for (GameObject* root : objects) {
        Transform& t = root->GetTransform();
        Scene& scene = root->GetScene();
        if (t._parent) {
            std::erase(t._parent->_children, &t);
            t._parent = nullptr;
        } else {
            std::erase(scene._roots, root);
        }
        std::vector<GameObject*> tree;
        CollectTree(*root, tree);
        // The scene's list owns the objects, so erasing from it frees them and the components they
        // own. The tree is collected beforehand and serves only for comparing addresses.
        std::erase_if(scene._objects, [&tree](const std::unique_ptr<GameObject>& p) {
            return std::find(tree.begin(), tree.end(), p.get()) != tree.end();
        });
    }
}

void World::DestroyAllScenes() {
    for (Scene* scene : LoadedScenes()) {
        for (GameObject* root : std::vector<GameObject*>(scene->_roots)) QueueDestroy(*root);
    }
    ProcessDestroyQueue();
    // Cleared last, so that a load requested by an OnDestroy during the teardown is dropped too.
    _pendingLoads.clear();
}

} // namespace Engine
