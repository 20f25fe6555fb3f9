/*
 * Replaces the active scene and keeps chosen objects alive across the change. MarkSurvive moves an
 * object's subtree into a scene of its own, which LoadNow does not clear. QueueLoad only records a
 * request; ProcessSceneLoads counts down the frames and runs LoadNow for those that are due.
 */
#include "engine/World.h"

#include <stdexcept>
#include <string>

// Scene loading, and the scene of the objects that survive loads.
namespace Engine {

Scene& World::SurvivorScene() {
    if (!_survivors) _survivors = std::make_unique<Scene>("Survivors", -1);
    return *_survivors;
}

void World::MarkSurvive(GameObject& object) {
    if (object.Parent()) object.GetTransform().SetParent(nullptr, true);
    Scene& survivors = SurvivorScene();
    if (&object.GetScene() == &survivors) return;
    // MoveToScene changes owners but not root lists, so both lists are updated here.
    std::erase(object.GetScene()._roots, &object);
    MoveToScene(object, survivors);
    survivors._roots.push_back(&object);
}

void World::LoadNow(int buildIndex) {
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= _buildList.size()) {
        throw std::out_of_range("no scene at build position " + std::to_string(buildIndex));
    }
    for (GameObject* root : std::vector<GameObject*>(_active->_roots)) QueueDestroy(*root);
    // Must finish before _activeScene is replaced below: freeing the old objects still edits the
    // lists of their scene.
    ProcessDestroyQueue();
    const SceneEntry& entry = _buildList[static_cast<std::size_t>(buildIndex)];
    auto next = std::make_unique<Scene>(entry.name, buildIndex);
    _active = next.get();
    _activeScene = std::move(next);
    // While the counter is raised, Bring returns at once, so no Awake runs on a half-built scene.
    // A throwing build must lower it again, or later components would not wake.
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
        // Compares before decrementing: a delay of 0 is due in the first call, a delay of 1 in the
        // second.
        if (it->framesLeft-- <= 0) {
            due.push_back(std::move(*it));
            it = _pendingLoads.erase(it);
        } else {
            ++it;
        }
    }
    // Run from a separate list, so a load requested by a callback joins _pendingLoads without
    // disturbing the scan and waits for the next call.
    for (PendingLoad& load : due) {
        LoadNow(load.buildIndex);
        if (load.state) {
            load.state->done = true;
            load.state->completed.Raise();
        }
    }
}

} // namespace Engine
