#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

// The objects of the loaded scenes and their life cycle. One World belongs to the running
// Application; the static helpers of GameObject, Component and SceneManager reach it.
//
// Life-cycle order:
// - A batch of components that come alive together (a newly built scene, a clone, an object or
//   subtree that becomes active) is walked depth first, parents before children, components in
//   attach order. First every component of the batch gets Awake (once in its life, even when its
//   enabled flag is off), then every enabled one gets OnEnable. A component added to an active
//   object outside a scene build gets Awake and OnEnable before AddComponent returns.
// - A scene builder fills authored fields before anything is created: while it runs, adding
//   components, cloning and activation calls nothing. When it returns, the new scene (and any
//   object it marked to survive loads) is created and enabled as one batch.
// - Components on inactive objects are not created until their object first becomes active.
// - Start runs before a component's first Update: at the start of the update phase of the first
//   frame in which it is active and enabled (a component enabled during the update phase starts
//   in the next frame). Update runs in the order components were added.
// - Becoming inactive (SetActive(false), SetEnabled(false), a parent turned off) calls OnDisable
//   at once, in the reverse of the creation order (children before parents, later components
//   first), and stops the component's routines.
// - Destroy queues; at the end of the frame the queued subtree gets OnDisable for its enabled
//   components, then OnDestroy for every created component, both in reverse creation order; then
//   its memory is freed. Queued objects and components already read as destroyed (handles are
//   gone, finds skip them, no more Update) from the moment Destroy is called.
// - A scene load destroys the old scene's objects this way (survivors are kept) and then builds
//   the new scene.
// - Pause and quit notifications go to every created component on an active object, enabled or
//   not, in find order; quitting then destroys every scene.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of the running application; throws std::logic_error when none runs.
    static World& Current();
    // Installs the world the static helpers reach (nullptr removes it); returns the previous one.
    static World* Install(World* world);

    // Sets the build list of scenes.
    void SetBuildList(std::vector<SceneEntry> scenes) { _buildList = std::move(scenes); }
    [[nodiscard]] const std::vector<SceneEntry>& BuildList() const { return _buildList; }
    // Unloads the active scene (keeping survivors) and builds the scene at buildIndex now.
    void LoadNow(int buildIndex);
    // Queues a load to run in the scene-load phase of the frame `delayFrames` from now.
    void QueueLoad(int buildIndex, int delayFrames, std::shared_ptr<SceneLoad::State> state);
    // The scene that new root objects join; an empty one exists before any load.
    [[nodiscard]] Scene& ActiveScene() const { return *_active; }
    // The active scene first, then the scene of objects that survive loads (when it exists).
    [[nodiscard]] std::vector<Scene*> LoadedScenes() const;
    // The same into a list whose storage is reused.
    void LoadedScenes(std::vector<Scene*>& scenes) const;

    // Every live component of type T on active objects of the loaded scenes: scenes in
    // LoadedScenes order, objects depth first, components in attach order. Disabled components
    // are included.
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        ForEachActiveComponent([&found](Component& c) {
            if (auto* t = dynamic_cast<T*>(&c)) found.push_back(t);
        });
        return found;
    }
    // Calls visit for every live component on active objects, in find order.
    void ForEachActiveComponent(const std::function<void(Component&)>& visit) const;
    // The first active object with this name, in find order, or nullptr.
    [[nodiscard]] GameObject* FindActiveObject(const std::string& name) const;

    // Frame phases, called by the Application in this order.
    void RunStarts();
    void RunUpdates();
    void ProcessDestroyQueue();
    void ProcessSceneLoads();
    // Notifications and the final teardown.
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    void DestroyAllScenes();

    // Whether a scene builder is running.
    [[nodiscard]] bool IsBuilding() const { return _building > 0; }
    // How many components take part in updates (for benchmarks and leak checks).
    [[nodiscard]] std::size_t ComponentCount() const { return _components.size(); }

    // Used by GameObject, Component and Transform.
    GameObject& CreateObject(std::string name, Transform* parent, bool rect);
    void AttachComponent(GameObject& object, std::unique_ptr<Component> component);
    void SetActive(GameObject& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    void Reparent(Transform& child, Transform* parent);
    [[nodiscard]] std::size_t SiblingIndex(const Transform& child) const;
    void MoveSibling(Transform& child, std::size_t index);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    GameObject& CloneObject(const GameObject& original, Transform* parent, CloneMap& map);
    void MarkSurvive(GameObject& object);

private:
    struct PendingLoad {
        int buildIndex;
        int framesLeft;
        std::shared_ptr<SceneLoad::State> state;
    };

    void Bring(std::vector<Component*>& batch);
    void Enable(Component& component);
    void Disable(Component& component);
    void RefreshHierarchy(GameObject& object);
    void MarkDestroyed(GameObject& root);
    void TearDown(GameObject& root);
    void FreeQueued(const std::vector<GameObject*>& objects, const std::vector<Component*>& components);
    void MoveToScene(GameObject& root, Scene& scene);
    Scene& SurvivorScene();
    GameObject& CopyTree(const GameObject& original, Transform* parent, CloneMap& map,
                         std::vector<Component*>& copies);

    std::vector<SceneEntry> _buildList;
    std::unique_ptr<Scene> _activeScene;
    std::unique_ptr<Scene> _survivors;
    Scene* _active;
    std::vector<Component*> _components;   // every attached component, in attach order
    std::vector<Component*> _waitingStart; // enabled components whose Start has not run
    std::vector<GameObject*> _destroyObjects;
    std::vector<Component*> _destroyComponents;
    std::vector<PendingLoad> _pendingLoads;
    int _building = 0;
};

// Every live component of type T on active objects of the loaded scenes (see World).
template <class T>
[[nodiscard]] std::vector<T*> FindObjectsOfType() {
    return World::Current().template FindObjectsOfType<T>();
}

} // namespace Engine
