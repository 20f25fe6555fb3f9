/*
 * Drives component callbacks from a few state flags. Bring wakes a batch and then enables it;
 * Enable also puts components that have not started in the waiting list, which RunStarts empties,
 * and RunUpdates calls only enabled and started ones. Changes of activity or of the enabled flag
 * lead back to Bring or Disable. While _building is above zero, these changes are only recorded,
 * and the scene load brings the components in one batch afterwards.
 */
#include "engine/World.h"

#include "engine/RoutineScheduler.h"
#include "engine/WorldTree.h"

#include <functional>
#include <stdexcept>

// The life cycle of components: Awake, OnEnable and OnDisable, Start and Update, pause and quit.
namespace Engine {

using detail::Take;

void World::AttachComponent(GameObject& object, std::unique_ptr<Component> component) {
    if (object._destroyQueued) throw std::logic_error("cannot add a component to a destroyed object");
    Component& c = *component;
    c._gameObject = &object;
    object._components.push_back(std::move(component));
    _components.push_back(&c);
    std::vector<Component*> batch{&c};
    Bring(batch);
}

// Awake for every component of the batch that may be created, then OnEnable for each enabled one.
void World::Bring(std::vector<Component*>& batch) {
    if (_building > 0) return;
    for (Component* c : batch) {
        // Tested right before each Awake, since an earlier Awake in the batch may have destroyed
        // or deactivated this component's object.
        if (c->_awake || c->_destroyQueued || !c->_gameObject->_activeInHierarchy) continue;
        c->_awake = true;
        c->Awake();
    }
    // A separate pass, so OnEnable can count on Awake having been called for the batch's eligible
    // components. Enable checks the state again.
    for (Component* c : batch) Enable(*c);
}

void World::Enable(Component& c) {
    if (!c._awake || !c._enabled || c._enabledCalled || c._destroyQueued) return;
    if (!c._gameObject->_activeInHierarchy) return;
    // Set before OnEnable, so a component that disables itself there still gets its OnDisable.
    c._enabledCalled = true;
    // The second flag prevents a duplicate entry when a component is disabled and enabled again
    // before its Start.
    if (!c._started && !c._waitingForStart) {
        c._waitingForStart = true;
        _waitingStart.push_back(&c);
    }
    c.OnEnable();
}

void World::Disable(Component& c) {
    // Only a component whose OnEnable was called gets OnDisable, so repeated calls do nothing. An
    // entry in the waiting list stays there and RunStarts passes over it.
    if (!c._enabledCalled) return;
    c._enabledCalled = false;
    RoutineScheduler::StopAllOf(c);
    c.OnDisable();
}

void World::SetEnabled(Component& c, bool enabled) {
    if (c._enabled == enabled) return;
    c._enabled = enabled;
    if (_building > 0) return;
    if (enabled) {
        std::vector<Component*> batch{&c};
        Bring(batch);
    } else {
        Disable(c);
    }
}

void World::SetActive(GameObject& object, bool active) {
    if (object._activeSelf == active) return;
    object._activeSelf = active;
    RefreshHierarchy(object);
}

void World::RefreshHierarchy(GameObject& object) {
    const GameObject* parent = object.Parent();
    const bool now = object._activeSelf && (!parent || parent->_activeInHierarchy);
    if (now == object._activeInHierarchy) return;
    // The objects whose activity flips: this one and the self-active ones below it.
    std::vector<GameObject*> changed;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        changed.push_back(&o);
        for (Transform* child : o.GetTransform().Children()) {
            // A child that is not active itself is skipped with everything below it: that part is
            // inactive before and after the change.
            if (child->GetGameObject()._activeSelf) collect(child->GetGameObject());
        }
    };
    collect(object);
    // All flags flip before the first callback, so callbacks see the subtree in its new state.
    for (GameObject* o : changed) o->_activeInHierarchy = now;
    if (_building > 0) return;
    if (now) {
        std::vector<Component*> batch;
        for (GameObject* o : changed) {
            for (const auto& c : o->_components) batch.push_back(c.get());
        }
        Bring(batch);
        return;
    }
    // Deactivation runs in the reverse of activation order: descendants first, and each object's
    // last component first.
    for (auto o = changed.rbegin(); o != changed.rend(); ++o) {
        const auto& parts = (*o)->_components;
        for (auto c = parts.rbegin(); c != parts.rend(); ++c) Disable(**c);
    }
}

void World::RunStarts() {
    const std::vector<Component*> waiting = Take(_waitingStart);
    // Cleared for all before any Start runs. If A's Start disables and re-enables B, B is queued
    // again; it still starts in this pass, and the next pass skips the extra entry because B has
    // started.
    for (Component* c : waiting) c->_waitingForStart = false;
    for (Component* c : waiting) {
        if (c->_started || c->_destroyQueued) continue;
        if (!c->_enabledCalled) continue; // disabled before it started: it starts when enabled again
        c->_started = true;
        c->Start();
    }
}

void World::RunUpdates() {
    // Components added during this phase wait for the next frame; indices stay valid because
    // nothing is removed before the destroy phase.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        // The flags are read just before each call, so an Update that disables or destroys a later
        // component keeps it from updating in this frame.
        if (c->_enabledCalled && c->_started && !c->_destroyQueued) c->Update();
    }
}

void World::BroadcastPause(bool paused) {
    std::vector<Handle<Component>> targets;
    ForEachActiveComponent([&targets](Component& c) {
        if (c._awake) targets.emplace_back(&c);
    });
    // Targets are gathered first because callbacks may change the set of active components. The
    // handles are resolved one by one, and a component that is gone by then is skipped.
    for (const auto& target : targets) {
        if (Component* c = target.Get()) c->OnApplicationPause(paused);
    }
}

void World::BroadcastQuit() {
    std::vector<Handle<Component>> targets;
    ForEachActiveComponent([&targets](Component& c) {
        if (c._awake) targets.emplace_back(&c);
    });
    for (const auto& target : targets) {
        if (Component* c = target.Get()) c->OnApplicationQuit();
    }
}

} // namespace Engine
