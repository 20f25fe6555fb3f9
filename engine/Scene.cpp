/*
 * Scene loading and scene queries are forwarded to the current World, which queues the loads; a
 * Scene itself only owns its objects.
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace Engine {

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() {
    // The raw root pointers go first, so none dangles while the objects are destroyed.
    _roots.clear();
    _objects.clear();
}

void SceneManager::LoadScene(int buildIndex) {
    World::Current().QueueLoad(buildIndex, 0, nullptr);
}

SceneLoad SceneManager::LoadSceneAsync(int buildIndex) {
    // Shared by the queued load and the returned SceneLoad.
    auto state = std::make_shared<SceneLoad::State>();
    state->buildIndex = buildIndex;
    World::Current().QueueLoad(buildIndex, 1, state);
    return SceneLoad(state);
}

Scene& SceneManager::ActiveScene() {
    return World::Current().ActiveScene();
}

int SceneManager::SceneCountInBuildList() {
    return static_cast<int>(World::Current().BuildList().size());
}

} // namespace Engine
