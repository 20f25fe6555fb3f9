/*
 * Copies a subtree in two phases: CopyTree builds the objects and components and records
 * original-to-copy pairs in the map, then CloneObject runs the callbacks. OnCloned is called on
 * all copies before Bring starts Awake, so each OnCloned gets a map already filled for the whole
 * subtree. Destroyed children and components are left out of the copy.
 */
#include "engine/World.h"

#include <stdexcept>

// Cloning: a copy of a subtree, created as one batch once it is complete.
namespace Engine {

GameObject& World::CloneObject(const GameObject& original, Transform* parent, CloneMap& map) {
    std::vector<Component*> copies;
    GameObject& copy = CopyTree(original, parent, map, copies);
    for (Component* c : copies) c->OnCloned(map);
    Bring(copies);
    return copy;
}

GameObject& World::CopyTree(const GameObject& original, Transform* parent, CloneMap& map,
                            std::vector<Component*>& copies) {
    if (!original.IsAlive()) throw std::logic_error("cannot clone a destroyed object: " + original.Name());
    // Build inactive first so that nothing below is created before the whole copy exists.
    GameObject& copy = CreateObject(original.Name(), parent, original.GetRectTransform() != nullptr);
    copy._activeSelf = original._activeSelf;
    // Set directly from the parent's state: a self-active copy under an inactive parent gets
    // false, so Bring passes over its components until the parent is activated.
    copy._activeInHierarchy = copy._activeSelf && (!parent || parent->GetGameObject()._activeInHierarchy);
    map._copies[&original] = &copy;
    const Transform& from = original.GetTransform();
    Transform& to = copy.GetTransform();
    map._copies[&from] = &to;
    to._localPosition = from._localPosition;
    to._localRotation = from._localRotation;
    to._localScale = from._localScale;
    if (const RectTransform* rect = from.AsRect()) to.AsRect()->CopyPlacementFrom(*rect);
    for (const auto& part : original._components) {
        if (!part->IsAlive()) continue;
        std::unique_ptr<Component> c = part->CloneComponent();
        c->_enabled = part->_enabled;
        c->_gameObject = &copy;
        // The raw pointers go into the map and both lists before the move below, which leaves c
        // empty and makes the copy the owner.
        map._copies[part.get()] = c.get();
        copies.push_back(c.get());
        _components.push_back(c.get());
        copy._components.push_back(std::move(c));
    }
    for (const Transform* child : from.Children()) {
        if (child->IsAlive()) CopyTree(child->GetGameObject(), &to, map, copies);
    }
    return copy;
}

} // namespace Engine
