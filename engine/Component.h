#pragma once

#include "engine/Object.h"
#include "engine/Routine.h"

#include <memory>
#include <unordered_map>

namespace Engine {

class GameObject;
class Transform;
class CloneMap;

// A part of a GameObject that the engine calls through its life: Awake once when it is created
// (for objects built by a scene builder: after the builder has filled the authored fields),
// OnEnable and OnDisable as it becomes active and enabled or stops being so, Start before its
// first Update, Update once per frame while active and enabled, OnDestroy once when destroyed,
// and OnApplicationPause / OnApplicationQuit. See World.h for the exact order.
//
// Authored fields: a component keeps what a scene sets in a public member named `fields` (a plain
// struct); cloning copies it. Components that hold references into their own template override
// OnCloned to point them at the clone's parts.
class Component : public Object {
public:
    ~Component() override = default;

    // The object this component is part of.
    [[nodiscard]] GameObject& GetGameObject() const { return *_gameObject; }
    // The object's transform.
    [[nodiscard]] Transform& GetTransform() const;

    // The component's own enabled flag.
    [[nodiscard]] bool Enabled() const { return _enabled; }
    // Enables or disables the component (OnEnable / OnDisable follow when the object is active).
    void SetEnabled(bool enabled);
    // Whether the object is active in the hierarchy and the component enabled (and not destroyed).
    [[nodiscard]] bool IsActiveAndEnabled() const { return _enabledCalled && !_destroyQueued; }

    // Starts a frame routine on this component and runs its first step at once. A component that
    // is not active and enabled cannot run routines: the routine is dropped and an empty handle
    // returned. Routines end when the component is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    // Stops one routine of this component; finished or foreign routines are ignored.
    void StopRoutine(RoutineHandle routine);
    // Stops every routine of this component.
    void StopAllRoutines();

    // Makes a copy of this component for a clone of its object (the clone hook). The default
    // default-constructs the same class and copies `fields` when the class has them.
    [[nodiscard]] std::unique_ptr<Component> CloneComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Called with true when the application goes to the background and false when it returns.
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

protected:
    Component() = default;
    // Called on the copy after a clone, with the map from template parts to clone parts.
    virtual void OnCloned(const CloneMap& map) { (void)map; }

private:
    friend class GameObject;
    friend class World;
    using Factory = std::unique_ptr<Component> (*)(const Component&);

    GameObject* _gameObject = nullptr;
    Factory _factory = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _enabledCalled = false; // OnEnable ran and OnDisable has not run since
    bool _destroyQueued = false;
    bool _waitingForStart = false;
};

// Maps the parts of a cloned template (objects, transforms, components) to their copies.
class CloneMap {
public:
    // The copy of a template part, or the part itself when it lies outside the template.
    template <class T>
    [[nodiscard]] T* Map(T* original) const {
        if (!original) return nullptr;
        const auto it = _copies.find(original);
        return it == _copies.end() ? original : static_cast<T*>(it->second);
    }
    // Points a handle into the template at the matching part of the clone.
    template <class T>
    void Remap(Handle<T>& handle) const {
        handle = Handle<T>(Map(handle.Get()));
    }
    // Points a pointer into the template at the matching part of the clone.
    template <class T>
    void Remap(T*& pointer) const {
        pointer = Map(pointer);
    }

private:
    friend class World;
    std::unordered_map<const Object*, Object*> _copies;
};

} // namespace Engine
