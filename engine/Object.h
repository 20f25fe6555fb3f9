#pragma once

#include <cstdint>
#include <type_traits>

namespace Engine {

// Names one engine object; the generation tells a reused slot from the object that held it before.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr bool operator==(const ObjectId&) const = default;
};

// Base of everything a handle can point at (objects, their transforms and components). Each live
// object is registered under an id; destroying it (even before the queued destruction is carried
// out) unregisters it, so every handle to it answers "gone" from then on.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // This object's id; stays the same for the object's whole life.
    [[nodiscard]] ObjectId Id() const { return _id; }
    // False once the object is destroyed or queued for destruction.
    [[nodiscard]] bool IsAlive() const;

    // The live object under an id, or nullptr.
    static Object* Find(ObjectId id);
    // How many objects are registered (for leak checks in tests).
    static std::uint32_t LiveCount();

protected:
    Object();
    virtual ~Object();
    // Unregisters the object so that handles to it read as gone; its memory stays until freed.
    void Unregister();

private:
    ObjectId _id;
    bool _registered = true;
};

// A weak handle to an engine object: Get() gives the object while it lives and nullptr once it has
// been destroyed (or queued for destruction). Copying is free; it never keeps the object alive.
template <class T>
class Handle {
public:
    Handle() = default;
    // A handle to this object (nullptr gives an empty handle).
    Handle(T* object) : _id(object ? object->Id() : ObjectId{}) {} // NOLINT: handles stand in for pointers
    template <class U>
    Handle(const Handle<U>& other) : _id(other.Id()) { // NOLINT: as a pointer to a derived class converts
        static_assert(std::is_base_of_v<T, U>, "a handle converts only to a base class");
    }

    // The object, or nullptr once it is gone.
    [[nodiscard]] T* Get() const { return static_cast<T*>(Object::Find(_id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    // Whether the object still lives.
    explicit operator bool() const { return Get() != nullptr; }
    [[nodiscard]] ObjectId Id() const { return _id; }
    // Whether both handles name the same object (both empty counts as equal).
    bool operator==(const Handle& other) const { return _id == other._id; }

private:
    ObjectId _id;
};

} // namespace Engine
