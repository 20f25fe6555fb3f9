#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "services/TypeFullName.h"

#include <mutex>
#include <string>

template <class T = void>
class Singleton;

// The root of every single-instance service: the quit flag that all of them share. Written
// Singleton<> in code; the services derive from Singleton<Service>.
template <>
class Singleton<void> : public Engine::Component {
public:
    // Whether the application has begun to quit; from then on no service is found or created.
    [[nodiscard]] static bool Quitting() { return _quitting; }

    // Raises the quit flag. A service that overrides this calls it too.
    void OnApplicationQuit() override { _quitting = true; }

    // Lowers the flag for a new run in the same process (tests run many); the game never calls it.
    static void ResetQuittingForNewRun() { _quitting = false; }

protected:
    Singleton() = default;

private:
    inline static bool _quitting = false;
};

// A service of which one instance is meant to exist: Instance finds it among the active objects
// of the loaded scenes or creates it on an object of its own.
template <class T>
class Singleton : public Singleton<> {
public:
    // The recorded instance while it lives; otherwise the first one found (surplus ones are
    // destroyed) or a new one; nullptr once the application quits.
    [[nodiscard]] static T* Instance() {
        if (Quitting()) return nullptr;
        std::lock_guard<std::recursive_mutex> guard(Lock);
        if (T* recorded = _instance.Get()) return recorded;
        const std::vector<T*> found = Engine::FindObjectsOfType<T>();
        if (found.empty()) {
            // The new component's creation step runs here, under the lock, before it is recorded.
            Engine::GameObject& owner =
                Engine::GameObject::Create("(Singleton)" + Idle::Services::TypeFullName<T>());
            T& created = owner.template AddComponent<T>();
            _instance = &created;
        } else {
            for (std::size_t i = 1; i < found.size(); ++i) Engine::Destroy(*found[i]);
            _instance = found.front();
        }
        return _instance.Get();
    }

    // Runs the service's own creation step.
    void Awake() override { OnAwake(); }

protected:
    Singleton() = default;
    // The service's own step at creation; empty unless the service has one.
    virtual void OnAwake() {}

    bool _persistent = true; // carried for the scenes; nothing reads it

private:
    inline static Engine::Handle<T> _instance;
    inline static std::recursive_mutex Lock;
};
