#include "engine/World.h"

#include "engine/WorldTree.h"

#include <stdexcept>

// The world's own state and its finds; the life cycle, the hierarchy, the destroy queue, scene
// loading and cloning each have a file of their own (World*.cpp).
namespace Engine {
namespace {

World* installedWorld = nullptr;

void VisitActive(const GameObject& object, const std::function<void(Component&)>& visit) {
    if (!object.ActiveInHierarchy() || !object.IsAlive()) return;
    for (const auto& c : object.Components()) {
        if (c->IsAlive()) visit(*c);
    }
    for (Transform* child : object.GetTransform().Children()) VisitActive(child->GetGameObject(), visit);
}

} // namespace

void detail::CollectTree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) CollectTree(child->GetGameObject(), out);
}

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
        for (GameObject* root : scene->_roots) detail::CollectTree(*root, all);
        for (GameObject* o : all) {
            if (o->ActiveInHierarchy() && o->IsAlive() && o->Name() == name) return o;
        }
    }
    return nullptr;
}

} // namespace Engine
