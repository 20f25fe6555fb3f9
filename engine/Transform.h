#pragma once

#include "engine/Math.h"
#include "engine/Object.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class RectTransform;

// Position, rotation and scale of an object relative to its parent, and the object hierarchy
// (parent and ordered children). Every GameObject has exactly one; it lives and dies with it.
class Transform : public Object {
public:
    ~Transform() override = default;

    // The object this transform places.
    [[nodiscard]] GameObject& GetGameObject() const { return *_gameObject; }

    [[nodiscard]] Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { _localPosition = position; }
    [[nodiscard]] Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) { _localRotation = rotation; }
    // Sets the local rotation from Euler angles in degrees.
    void SetLocalEulerAngles(Vector3 degrees) { _localRotation = Quaternion::Euler(degrees); }
    [[nodiscard]] Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }

    // World position (of the local origin).
    [[nodiscard]] Vector3 Position() const;
    // Moves the object so that its world position becomes this.
    void SetPosition(Vector3 position);
    // World rotation.
    [[nodiscard]] Quaternion Rotation() const;
    // World scale, ignoring any skew from rotated parents.
    [[nodiscard]] Vector3 LossyScale() const;
    // A point in this transform's space, in world space.
    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
    // A world point, in this transform's space (axes of zero scale give 0).
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;

    // The parent, or nullptr for a root.
    [[nodiscard]] Transform* Parent() const { return _parent; }
    // Puts the object under parent (nullptr: a root of its scene), at the end of its children;
    // with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // The children in order.
    [[nodiscard]] const std::vector<Transform*>& Children() const { return _children; }
    [[nodiscard]] std::size_t ChildCount() const { return _children.size(); }
    [[nodiscard]] Transform& GetChild(std::size_t index) const { return *_children.at(index); }
    // Where this transform stands among its siblings (the roots of its scene for a root);
    // later siblings are drawn above earlier ones and take presses first.
    [[nodiscard]] std::size_t GetSiblingIndex() const;
    // Moves it to a place among its siblings (an index past the end means last).
    void SetSiblingIndex(std::size_t index);
    // Moves it before all its siblings (drawn first, below them).
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Moves it after all its siblings (drawn last, above them).
    void SetAsLastSibling();
    // The first direct child whose object has this name, or nullptr.
    [[nodiscard]] Transform* FindChild(const std::string& name) const;
    // Whether this transform is other or lies below it.
    [[nodiscard]] bool IsChildOf(const Transform& other) const;

    // This transform as a rectangle transform, or nullptr for a plain one.
    [[nodiscard]] virtual RectTransform* AsRect() { return nullptr; }
    [[nodiscard]] virtual const RectTransform* AsRect() const { return nullptr; }

protected:
    friend class GameObject;
    explicit Transform(GameObject& owner) : _gameObject(&owner) {}

private:
    friend class World;
    [[nodiscard]] Vector3 LocalToParent(Vector3 p) const;
    [[nodiscard]] Vector3 ParentToLocal(Vector3 p) const;

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
};

} // namespace Engine
