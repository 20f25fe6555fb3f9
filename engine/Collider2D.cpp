/*
 * Tests world points against circles and boxes whose centre and size are taken from the transform
 * on each call.
 */
#include "engine/Collider2D.h"

#include "engine/GameObject.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Vector2 Collider2D::WorldCentre(Vector2 offset) const {
    const Vector3 p = GetTransform().TransformPoint({offset.x, offset.y, 0});
    return {p.x, p.y};
}

Vector2 Collider2D::WorldScale() const {
    const Vector3 s = GetTransform().LossyScale();
    // A mirrored object has a negative scale, which would give a box a negative size that contains
    // no point.
    return {std::fabs(s.x), std::fabs(s.y)};
}

bool CircleCollider2D::OverlapPoint(Vector2 point) const {
    const Vector2 scale = WorldScale();
    // Radius 0.5 at scale (2, 3) becomes 0.5 * 3 = 1.5, so the circle stays round.
    const float radius = fields.radius * std::max(scale.x, scale.y);
    const Vector2 d = point - WorldCentre(fields.offset);
    return d.x * d.x + d.y * d.y <= radius * radius;
}

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
    const Vector2 size = fields.size.Scale(WorldScale());
    const Vector2 centre = WorldCentre(fields.offset);
    return std::fabs(point.x - centre.x) <= size.x / 2 && std::fabs(point.y - centre.y) <= size.y / 2;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    Collider2D* hit = nullptr;
    World::Current().ForEachActiveComponent([&hit, point](Component& c) {
        // The callback has no result to end the walk with, so later components are skipped to keep
        // the first hit.
        if (hit) return;
        auto* collider = dynamic_cast<Collider2D*>(&c);
        if (collider && collider->IsActiveAndEnabled() && collider->OverlapPoint(point)) hit = collider;
    });
    return hit;
}

} // namespace Engine
