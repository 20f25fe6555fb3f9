/*
 * Keeps three things in step for each object: its place in a parent's child list or a scene's root
 * list, the scene that owns it, and its activity in the hierarchy. New objects start as roots and
 * go through Reparent when they have a parent. Reparent relinks the object first, then moves
 * ownership of the subtree if the scene differs, and refreshes activity last, since that step can
 * run component callbacks.
 */
#include "engine/World.h"

#include "engine/WorldTree.h"

#include <algorithm>
#include <stdexcept>

// The hierarchy: new objects, parents, sibling order and the scene that holds a subtree.
namespace Engine {

using detail::CollectTree;

namespace {

template <class T>
std::size_t IndexOf(const std::vector<T*>& list, const T* item) {
    // An item that is not in the list yields the list's size, which MoveTo uses to detect it.
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), item) - list.begin());
}

// Moves an item of a list to a new index (past the end: last), keeping the others in order.
template <class T>
void MoveTo(std::vector<T*>& list, T* item, std::size_t index) {
    const std::size_t from = IndexOf(list, item);
    if (from >= list.size()) return;
    const std::size_t to = std::min(index, list.size() - 1);
    const auto at = list.begin();
    // Rotating only the span between both positions shifts the items in it by one. In A B C D,
    // moving D to index 1 gives A D B C; moving A to index 2 gives B C A D.
    if (to < from)
        std::rotate(at + static_cast<std::ptrdiff_t>(to), at + static_cast<std::ptrdiff_t>(from),
                    at + static_cast<std::ptrdiff_t>(from + 1));
    if (to > from)
        std::rotate(at + static_cast<std::ptrdiff_t>(from), at + static_cast<std::ptrdiff_t>(from + 1),
                    at + static_cast<std::ptrdiff_t>(to + 1));
}

} // namespace

GameObject& World::CreateObject(std::string name, Transform* parent, bool rect) {
    Scene& scene = parent ? parent->GetGameObject().GetScene() : *_active;
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene, rect));
    GameObject& object = *owned;
    scene._objects.push_back(std::move(owned));
    // Listed as a root even when a parent was given, because Reparent expects to find a parentless
    // object there and removes it.
    scene._roots.push_back(&object);
    if (parent) Reparent(object.GetTransform(), parent);
    return object;
}

void World::Reparent(Transform& child, Transform* parent) {
    GameObject& object = child.GetGameObject();
    // A destroyed object stays where it is until it is freed.
    if (object._destroyQueued) return;
    // The walk starts at the new parent itself, so making an object its own parent is rejected as
    // well as placing it under a descendant. It runs before any list is changed.
    for (const Transform* p = parent; p; p = p->Parent()) {
        if (p == &child) throw std::invalid_argument("an object cannot be placed below itself");
    }
    Scene& scene = object.GetScene();
    if (child._parent) {
        // Reparenting to the current parent also takes this path, which moves the child behind its
        // siblings.
        std::erase(child._parent->_children, &child);
    } else {
        std::erase(scene._roots, &object);
    }
    child._parent = parent;
    if (parent) {
        parent->_children.push_back(&child);
        Scene& target = parent->GetGameObject().GetScene();
        if (&target != &scene) MoveToScene(object, target);
    } else {
        scene._roots.push_back(&object);
    }
    RefreshHierarchy(object);
}

std::size_t World::SiblingIndex(const Transform& child) const {
    if (child._parent) return IndexOf<Transform>(child._parent->_children, &child);
    return IndexOf<GameObject>(child.GetGameObject().GetScene()._roots, &child.GetGameObject());
}

void World::MoveSibling(Transform& child, std::size_t index) {
    if (child._parent) {
        MoveTo(child._parent->_children, &child, index);
    } else {
        MoveTo(child.GetGameObject().GetScene()._roots, &child.GetGameObject(), index);
    }
}

void World::MoveToScene(GameObject& root, Scene& scene) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    // Read before the loop, which changes the root's own scene first. The target must be a
    // different scene, as both callers check: appending to the same list could invalidate the
    // iterator. Root lists are left to the caller.
    Scene& from = root.GetScene();
    for (GameObject* o : tree) {
        auto it = std::find_if(from._objects.begin(), from._objects.end(),
                               [o](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
        scene._objects.push_back(std::move(*it));
        from._objects.erase(it);
        o->_scene = &scene;
    }
}

} // namespace Engine
