#pragma once

#include "engine/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Scene;

// One entry of the build list: a scene's name and the function that builds its objects.
struct SceneEntry {
    std::string name;
    std::function<void(Scene&)> build;
};

// The objects of one loaded scene. It owns them; Roots() lists the top of its hierarchy.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    [[nodiscard]] const std::string& Name() const { return _name; }
    // Position in the build list; -1 for the scene that holds the objects that survive loads.
    [[nodiscard]] int BuildIndex() const { return _buildIndex; }
    // The root objects in order.
    [[nodiscard]] const std::vector<GameObject*>& Roots() const { return _roots; }
    // How many objects the scene holds (queued ones included).
    [[nodiscard]] std::size_t ObjectCount() const { return _objects.size(); }

private:
    friend class World;
    std::string _name;
    int _buildIndex;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _roots;
};

// An asynchronous scene load: done once the new scene is built and its components created and
// enabled; OnCompleted is raised then.
class SceneLoad {
public:
    struct State {
        int buildIndex = 0;
        bool done = false;
        Event<> completed;
    };

    SceneLoad() = default;
    explicit SceneLoad(std::shared_ptr<State> state) : _state(std::move(state)) {}

    // Whether the scene has been loaded.
    [[nodiscard]] bool IsDone() const { return _state && _state->done; }
    // Raised once when the load completes.
    [[nodiscard]] Event<>& OnCompleted() const { return _state->completed; }

private:
    std::shared_ptr<State> _state;
};

// Scene loading by build position, for the running application.
class SceneManager {
public:
    // Replaces the loaded scene by the scene at buildIndex at the end of this frame.
    static void LoadScene(int buildIndex);
    // Replaces the loaded scene by the scene at buildIndex at the end of the next frame, so the
    // caller's frame and one more are still drawn with the old scene.
    static SceneLoad LoadSceneAsync(int buildIndex);
    // The scene that new objects go to.
    static Scene& ActiveScene();
    // How many scenes the build list holds.
    static int SceneCountInBuildList();
};

} // namespace Engine
