#pragma once

#include <vector>

namespace Engine {

// The enabled components of one kind, in the order they were enabled, for the passes and finds
// that must not search the scene. A component holds one entry as a member: it joins in OnEnable,
// leaves in OnDisable, and leaves when freed without being disabled (a teardown cut short).
template <class T>
class EnabledRegistry {
public:
    explicit EnabledRegistry(T* owner) : _owner(owner) {}
    EnabledRegistry(const EnabledRegistry&) = delete;
    EnabledRegistry& operator=(const EnabledRegistry&) = delete;
    ~EnabledRegistry() { Leave(); }

    void Join() { List().push_back(_owner); }
    void Leave() { std::erase(List(), _owner); }

    // Every enabled one.
    [[nodiscard]] static const std::vector<T*>& Enabled() { return List(); }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }

    T* _owner;
};

} // namespace Engine
