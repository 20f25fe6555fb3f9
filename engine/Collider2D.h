#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

// A 2D shape in the x-y plane of its object for point queries. Shapes follow the object's world
// position and scale; rotation is not applied (boxes stay axis-aligned).
class Collider2D : public Component {
public:
    // Whether a world point lies in the shape.
    [[nodiscard]] virtual bool OverlapPoint(Vector2 point) const = 0;

protected:
    // The world centre of a shape offset from the object.
    [[nodiscard]] Vector2 WorldCentre(Vector2 offset) const;
    // The object's world scale in x and y.
    [[nodiscard]] Vector2 WorldScale() const;
};

// A circle of a radius around the object (scaled by the larger of its x and y scales).
class CircleCollider2D final : public Collider2D {
public:
    struct Fields {
        float radius = 0.5f;
        Vector2 offset;
    };
    Fields fields;

    [[nodiscard]] bool OverlapPoint(Vector2 point) const override;
};

// An axis-aligned box of a size around the object (scaled by its x and y scales).
class BoxCollider2D final : public Collider2D {
public:
    struct Fields {
        Vector2 size{1, 1};
        Vector2 offset;
    };
    Fields fields;

    [[nodiscard]] bool OverlapPoint(Vector2 point) const override;
};

// Point queries over the active, enabled 2D colliders of the loaded scenes.
class Physics2D {
public:
    // The first collider (in find order) containing the point, or nullptr.
    [[nodiscard]] static Collider2D* OverlapPoint(Vector2 point);
};

} // namespace Engine
