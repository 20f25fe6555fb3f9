#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

class Scene;

// An object of a scene: a name, an active flag, a Transform (a RectTransform for interface
// objects) that places it in the hierarchy, and components. The scene owns its objects and each
// object owns its components; everything else refers to them through Handle or plain references
// that do not outlive them.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // Makes an active object in the active scene (or in parent's scene), under parent.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    // Makes an interface object (with a RectTransform).
    static GameObject& CreateUi(std::string name, Transform* parent = nullptr);
    // The first active object of the loaded scenes with this name, or nullptr.
    [[nodiscard]] static GameObject* Find(const std::string& name);

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // The object's own active flag.
    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    // Whether the object and all its ancestors are active.
    [[nodiscard]] bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Sets the own active flag; the components below that become active or inactive are
    // created/enabled or disabled at once.
    void SetActive(bool active);

    [[nodiscard]] Transform& GetTransform() const { return *_transform; }
    // The rectangle transform of an interface object, or nullptr.
    [[nodiscard]] RectTransform* GetRectTransform() const { return _transform->AsRect(); }
    // The parent object, or nullptr for a root.
    [[nodiscard]] GameObject* Parent() const;
    // The scene this object belongs to.
    [[nodiscard]] Scene& GetScene() const { return *_scene; }

    // Adds a component, constructed from args. Outside a scene build it is created (Awake) and,
    // if active and enabled, enabled (OnEnable) before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        component->_factory = &CloneAs<T>;
        Attach(std::move(component));
        return result;
    }

    // The first live component of type T on this object, or nullptr.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : _components) {
            if (c->IsAlive()) {
                if (auto* t = As<T>(*c)) return t;
            }
        }
        return nullptr;
    }
    // Every live component of type T on this object, in the order they were added.
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : _components) {
            if (!c->IsAlive()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return found;
    }
    // Every live component of type T on this object and below it (depth first, parents before
    // children), skipping inactive objects unless includeInactive.
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectBelow(*this, includeInactive, [&found](Component& c) {
            if (auto* t = dynamic_cast<T*>(&c)) found.push_back(t);
        });
        return found;
    }
    // The first component of type T on this object or below it, or nullptr.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        const auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    // Every component of this object, live or queued for destruction, in attach order.
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Marks this object (made a root first, keeping its world place) with everything below it so
    // that it survives the loading of another scene.
    void MarkSurviveSceneLoads();

private:
    friend class World;
    friend class Scene;
    GameObject(std::string name, Scene& scene, bool rect);

    // A component as T, or nullptr. A final class matches only its own type, which one type
    // comparison tells, far cheaper than a cast that walks the class tree (lookups run every frame).
    template <class T>
    static T* As(Component& c) {
        if constexpr (std::is_final_v<T>) {
            return typeid(c) == typeid(T) ? static_cast<T*>(&c) : nullptr;
        } else {
            return dynamic_cast<T*>(&c);
        }
    }

    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& source) {
        if constexpr (std::is_default_constructible_v<T>) {
            auto copy = std::make_unique<T>();
            if constexpr (requires(T & a, const T& b) { a.fields = b.fields; }) {
                copy->fields = static_cast<const T&>(source).fields;
            }
            return copy;
        } else {
            return CloneFailed(source);
        }
    }
    static std::unique_ptr<Component> CloneFailed(const Component& source);
    void Attach(std::unique_ptr<Component> component);
    static void CollectBelow(const GameObject& root, bool includeInactive,
                             const std::function<void(Component&)>& visit);

    std::string _name;
    Scene* _scene;
    std::unique_ptr<Transform> _transform;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyQueued = false;
};

// Queues an object, with everything below it, for destruction at the end of the frame; handles
// to it (and to its transform and components) read as gone at once.
void Destroy(GameObject& object);
// Queues one component for destruction at the end of the frame.
void Destroy(Component& component);

// Clones a template object with its components and children under parent (nullptr: a root of
// the active scene). The clone's components are created and enabled at once (outside a scene
// build) as its activity allows; references inside the template are mapped by OnCloned.
GameObject& Clone(const GameObject& original, Transform* parent = nullptr);
// Clones the object of a template component and returns the copy's matching component.
template <class T>
T& Clone(const T& original, Transform* parent = nullptr) {
    static_assert(std::is_base_of_v<Component, T>, "Clone of a component needs a component type");
    return static_cast<T&>(CloneOwner(original, parent));
}
// Clones the object of a template component and returns the copy of that component.
Component& CloneOwner(const Component& original, Transform* parent);

} // namespace Engine
