#include "engine/World.h"

#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

World* installedWorld = nullptr;

// Objects of a subtree, parents before children (creation order).
void CollectTree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) CollectTree(child->GetGameObject(), out);
}

void VisitActive(const GameObject& object, const std::function<void(Component&)>& visit) {
    if (!object.ActiveInHierarchy() || !object.IsAlive()) return;
    for (const auto& c : object.Components()) {
        if (c->IsAlive()) visit(*c);
    }
    for (Transform* child : object.GetTransform().Children()) VisitActive(child->GetGameObject(), visit);
}

template <class T>
std::vector<T*> Take(std::vector<T*>& from) {
    std::vector<T*> taken;
    taken.swap(from);
    return taken;
}

} // namespace

World::World() : _activeScene(std::make_unique<Scene>("", -1)), _active(_activeScene.get()) {}

World::~World() {
    // Free without callbacks: the Application runs DestroyAllScenes first when it quits cleanly.
    _components.clear();
    _survivors.reset();
    _activeScene.reset();
}

World& World::Current() {
    if (!installedWorld) throw std::logic_error("no engine application is running");
    return *installedWorld;
}

World* World::Install(World* world) {
    World* previous = installedWorld;
    installedWorld = world;
    return previous;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> scenes;
    LoadedScenes(scenes);
    return scenes;
}

void World::LoadedScenes(std::vector<Scene*>& scenes) const {
    scenes.assign(1, _active);
    if (_survivors) scenes.push_back(_survivors.get());
}

void World::ForEachActiveComponent(const std::function<void(Component&)>& visit) const {
    for (Scene* scene : LoadedScenes()) {
        // Copy the roots: a visitor may create objects.
        const std::vector<GameObject*> roots = scene->_roots;
        for (GameObject* root : roots) VisitActive(*root, visit);
    }
}

GameObject* World::FindActiveObject(const std::string& name) const {
    for (Scene* scene : LoadedScenes()) {
        std::vector<GameObject*> all;
        for (GameObject* root : scene->_roots) CollectTree(*root, all);
        for (GameObject* o : all) {
            if (o->ActiveInHierarchy() && o->IsAlive() && o->Name() == name) return o;
        }
    }
    return nullptr;
}

GameObject& World::CreateObject(std::string name, Transform* parent, bool rect) {
    Scene& scene = parent ? parent->GetGameObject().GetScene() : *_active;
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene, rect));
    GameObject& object = *owned;
    scene._objects.push_back(std::move(owned));
    scene._roots.push_back(&object);
    if (parent) Reparent(object.GetTransform(), parent);
    return object;
}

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
        if (c->_awake || c->_destroyQueued || !c->_gameObject->_activeInHierarchy) continue;
        c->_awake = true;
        c->Awake();
    }
    for (Component* c : batch) Enable(*c);
}

void World::Enable(Component& c) {
    if (!c._awake || !c._enabled || c._enabledCalled || c._destroyQueued) return;
    if (!c._gameObject->_activeInHierarchy) return;
    c._enabledCalled = true;
    if (!c._started && !c._waitingForStart) {
        c._waitingForStart = true;
        _waitingStart.push_back(&c);
    }
    c.OnEnable();
}

void World::Disable(Component& c) {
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
            if (child->GetGameObject()._activeSelf) collect(child->GetGameObject());
        }
    };
    collect(object);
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
    for (auto o = changed.rbegin(); o != changed.rend(); ++o) {
        const auto& parts = (*o)->_components;
        for (auto c = parts.rbegin(); c != parts.rend(); ++c) Disable(**c);
    }
}

void World::Reparent(Transform& child, Transform* parent) {
    GameObject& object = child.GetGameObject();
    // A destroyed object stays where it is until it is freed.
    if (object._destroyQueued) return;
    for (const Transform* p = parent; p; p = p->Parent()) {
        if (p == &child) throw std::invalid_argument("an object cannot be placed below itself");
    }
    Scene& scene = object.GetScene();
    if (child._parent) {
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

namespace {

template <class T>
std::size_t IndexOf(const std::vector<T*>& list, const T* item) {
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), item) - list.begin());
}

// Moves an item of a list to a new index (past the end: last), keeping the others in order.
template <class T>
void MoveTo(std::vector<T*>& list, T* item, std::size_t index) {
    const std::size_t from = IndexOf(list, item);
    if (from >= list.size()) return;
    const std::size_t to = std::min(index, list.size() - 1);
    const auto at = list.begin();
    if (to < from)
        std::rotate(at + static_cast<std::ptrdiff_t>(to), at + static_cast<std::ptrdiff_t>(from),
                    at + static_cast<std::ptrdiff_t>(from + 1));
    if (to > from)
        std::rotate(at + static_cast<std::ptrdiff_t>(from), at + static_cast<std::ptrdiff_t>(from + 1),
                    at + static_cast<std::ptrdiff_t>(to + 1));
}

} // namespace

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
    Scene& from = root.GetScene();
    for (GameObject* o : tree) {
        auto it = std::find_if(from._objects.begin(), from._objects.end(),
                               [o](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
        scene._objects.push_back(std::move(*it));
        from._objects.erase(it);
        o->_scene = &scene;
    }
}

Scene& World::SurvivorScene() {
    if (!_survivors) _survivors = std::make_unique<Scene>("Survivors", -1);
    return *_survivors;
}

void World::MarkSurvive(GameObject& object) {
    if (object.Parent()) object.GetTransform().SetParent(nullptr, true);
    Scene& survivors = SurvivorScene();
    if (&object.GetScene() == &survivors) return;
    std::erase(object.GetScene()._roots, &object);
    MoveToScene(object, survivors);
    survivors._roots.push_back(&object);
}

void World::MarkDestroyed(GameObject& root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* o : tree) {
        for (const auto& c : o->_components) {
            if (c->_destroyQueued) continue;
            c->_destroyQueued = true;
            RoutineScheduler::StopAllOf(*c);
            c->Unregister();
        }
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
    for (auto o = tree.rbegin(); o != tree.rend(); ++o) {
        const auto& parts = (*o)->_components;
        for (auto c = parts.rbegin(); c != parts.rend(); ++c) Disable(**c);
        (*o)->_activeInHierarchy = false;
    }
    for (auto o = tree.rbegin(); o != tree.rend(); ++o) {
        const auto& parts = (*o)->_components;
        for (auto c = parts.rbegin(); c != parts.rend(); ++c) {
            if ((*c)->_awake) {
                (*c)->_awake = false;
                (*c)->OnDestroy();
            }
        }
    }
}

void World::ProcessDestroyQueue() {
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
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
    std::erase_if(_components, [](Component* c) { return c->_destroyQueued; });
    std::erase_if(_waitingStart, [](Component* c) { return c->_destroyQueued; });
    for (Component* c : components) {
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
        std::erase_if(scene._objects, [&tree](const std::unique_ptr<GameObject>& p) {
            return std::find(tree.begin(), tree.end(), p.get()) != tree.end();
        });
    }
}

void World::RunStarts() {
    const std::vector<Component*> waiting = Take(_waitingStart);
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
        if (c->_enabledCalled && c->_started && !c->_destroyQueued) c->Update();
    }
}

void World::LoadNow(int buildIndex) {
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= _buildList.size()) {
        throw std::out_of_range("no scene at build position " + std::to_string(buildIndex));
    }
    for (GameObject* root : std::vector<GameObject*>(_active->_roots)) QueueDestroy(*root);
    ProcessDestroyQueue();
    const SceneEntry& entry = _buildList[static_cast<std::size_t>(buildIndex)];
    auto next = std::make_unique<Scene>(entry.name, buildIndex);
    _active = next.get();
    _activeScene = std::move(next);
    ++_building;
    try {
        entry.build(*_active);
    } catch (...) {
        --_building;
        throw;
    }
    --_building;
    std::vector<Component*> batch;
    ForEachActiveComponent([&batch](Component& c) { batch.push_back(&c); });
    Bring(batch);
    ProcessDestroyQueue();
}

void World::QueueLoad(int buildIndex, int delayFrames, std::shared_ptr<SceneLoad::State> state) {
    _pendingLoads.push_back({buildIndex, delayFrames, std::move(state)});
}

void World::ProcessSceneLoads() {
    std::vector<PendingLoad> due;
    for (auto it = _pendingLoads.begin(); it != _pendingLoads.end();) {
        if (it->framesLeft-- <= 0) {
            due.push_back(std::move(*it));
            it = _pendingLoads.erase(it);
        } else {
            ++it;
        }
    }
    for (PendingLoad& load : due) {
        LoadNow(load.buildIndex);
        if (load.state) {
            load.state->done = true;
            load.state->completed.Raise();
        }
    }
}

void World::BroadcastPause(bool paused) {
    std::vector<Handle<Component>> targets;
    ForEachActiveComponent([&targets](Component& c) {
        if (c._awake) targets.emplace_back(&c);
    });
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

void World::DestroyAllScenes() {
    for (Scene* scene : LoadedScenes()) {
        for (GameObject* root : std::vector<GameObject*>(scene->_roots)) QueueDestroy(*root);
    }
    ProcessDestroyQueue();
    _pendingLoads.clear();
}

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
