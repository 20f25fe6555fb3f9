/*
 * Converts positions, rotations and scales between an object's own space and the world by walking
 * up its parents. Only local values are stored, so a world value is computed anew on each call and
 * follows any change to an ancestor. Changes to parent and sibling order go through the current
 * World.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/World.h"

#include <limits>

namespace Engine {
namespace {

// An axis scaled to zero cannot be undone; 0 keeps infinities and NaN out of the result.
float SafeDivide(float a, float b) {
    return b == 0 ? 0 : a / b;
}

} // namespace

Vector3 Transform::LocalToParent(Vector3 p) const {
    // Scale, then rotation, then position; ParentToLocal undoes them in reverse. At position 10
    // with scale 2 and no rotation, 1 becomes 12, and (12 - 10) / 2 gives 1 again.
    return _localPosition + _localRotation.Rotate(_localScale.Scale(p));
}

Vector3 Transform::ParentToLocal(Vector3 p) const {
    const Vector3 unrotated = _localRotation.Inverse().Rotate(p - _localPosition);
    return {SafeDivide(unrotated.x, _localScale.x), SafeDivide(unrotated.y, _localScale.y),
            SafeDivide(unrotated.z, _localScale.z)};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = LocalToParent(local);
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The recursion undoes the root's placement first and this transform's last.
    return ParentToLocal(_parent ? _parent->InverseTransformPoint(world) : world);
}

Vector3 Transform::Position() const {
    // The local position is already in the parent's space, so this transform's own rotation and
    // scale play no part.
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position) {
    _localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vector3 Transform::LossyScale() const {
    return _parent ? _parent->LossyScale().Scale(_localScale) : _localScale;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // Read before reparenting, since all three are computed through the current parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    World::Current().Reparent(*this, parent);
    if (!worldPositionStays) return;
    SetPosition(position);
    _localRotation = parent ? parent->Rotation().Inverse() * rotation : rotation;
    // Under a parent of world scale 2, a world scale of 3 becomes a local scale of 1.5.
    const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
    _localScale = {SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                   SafeDivide(scale.z, parentScale.z)};
}

std::size_t Transform::GetSiblingIndex() const {
    return World::Current().SiblingIndex(*this);
}

void Transform::SetSiblingIndex(std::size_t index) {
    World::Current().MoveSibling(*this, index);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<std::size_t>::max());
}

Transform* Transform::FindChild(const std::string& name) const {
    for (Transform* child : _children) {
        // Destroyed children may still be listed, so they are skipped before their object is asked
        // for its name.
        if (child->IsAlive() && child->GetGameObject().Name() == name) return child;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform itself, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == &other) return true;
    }
    return false;
}

} // namespace Engine
