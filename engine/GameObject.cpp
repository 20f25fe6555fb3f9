/*
 * Forwards whatever touches more than one object (creation, lookup by name, activation, attaching,
 * cloning, destruction) to the current World. What stays here is the teardown order, the way to
 * the parent through its transform, and the depth-first walk behind the component searches. For a
 * component clone, World fills a CloneMap while it copies the object, and the map then yields the
 * matching copy.
 */
#include "engine/GameObject.h"

#include "engine/World.h"

#include <stdexcept>

namespace Engine {

// Both branches name std::unique_ptr<Transform> because the conditional operator needs one common
// type.
GameObject::GameObject(std::string name, Scene& scene, bool rect)
    : _name(std::move(name)), _scene(&scene),
      _transform(rect ? std::unique_ptr<Transform>(new RectTransform(*this))
                      : std::unique_ptr<Transform>(new Transform(*this))) {}

GameObject::~GameObject() {
    // Components go first: their destructors may still look at the object.
    _components.clear();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return World::Current().CreateObject(std::move(name), parent, false);
}

GameObject& GameObject::CreateUi(std::string name, Transform* parent) {
    return World::Current().CreateObject(std::move(name), parent, true);
}

GameObject* GameObject::Find(const std::string& name) {
    return World::Current().FindActiveObject(name);
}

// An object already queued for destruction just records the flag; World is not told, so this call
// enables or disables nothing.
void GameObject::SetActive(bool active) {
    if (_destroyQueued) {
        _activeSelf = active;
        return;
    }
    World::Current().SetActive(*this, active);
}

GameObject* GameObject::Parent() const {
    Transform* parent = _transform->Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

void GameObject::MarkSurviveSceneLoads() {
    World::Current().MarkSurvive(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    World::Current().AttachComponent(*this, std::move(component));
}

// CloneAs calls this for types without a default constructor; it always throws, and the return
// type just lets CloneAs return the call.
std::unique_ptr<Component> GameObject::CloneFailed(const Component& source) {
    throw std::logic_error("component of " + source.GetGameObject().Name() +
                           " cannot be cloned: it has no default constructor");
}

void GameObject::CollectBelow(const GameObject& root, bool includeInactive,
                              const std::function<void(Component&)>& visit) {
    // Without includeInactive, an inactive object cuts off its whole subtree, even children whose
    // own flag is set.
    if (!root.IsAlive() || (!includeInactive && !root.ActiveInHierarchy())) return;
    // The loop runs over the live vector, so visit must not attach components to the object being
    // walked.
    for (const auto& c : root._components) {
        if (c->IsAlive()) visit(*c);
    }
    for (Transform* child : root._transform->Children())
        CollectBelow(child->GetGameObject(), includeInactive, visit);
}

void Destroy(GameObject& object) {
    World::Current().QueueDestroy(object);
}

void Destroy(Component& component) {
    World::Current().QueueDestroy(component);
}

GameObject& Clone(const GameObject& original, Transform* parent) {
    CloneMap map;
    return World::Current().CloneObject(original, parent, map);
}

Component& CloneOwner(const Component& original, Transform* parent) {
    CloneMap map;
    World::Current().CloneObject(original.GetGameObject(), parent, map);
    return *map.Map(const_cast<Component*>(&original)); // the map hands out the copy, never the original
}

} // namespace Engine
