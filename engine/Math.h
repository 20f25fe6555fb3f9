#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

// A 2D vector of floats (screen points, anchored positions, sizes).
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Component-wise product.
    constexpr Vector2 Scale(Vector2 o) const { return {x * o.x, y * o.y}; }
    constexpr bool operator==(const Vector2&) const = default;
};

// A 3D vector of floats (world positions, scales, Euler angles in degrees).
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    // Component-wise product.
    constexpr Vector3 Scale(Vector3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr bool operator==(const Vector3&) const = default;
    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

// A rotation as a unit quaternion.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    // Rotation by Euler angles in degrees, applied about z, then x, then y (the usual engine order).
    static Quaternion Euler(Vector3 degrees);
    // Rotation of angle degrees about an axis of length 1.
    static Quaternion AngleAxis(float degrees, Vector3 axis);

    Quaternion operator*(Quaternion o) const;
    // The vector rotated by this rotation.
    [[nodiscard]] Vector3 Rotate(Vector3 v) const;
    [[nodiscard]] Quaternion Inverse() const { return {-x, -y, -z, w}; }
    // The Euler angles (degrees, each in [0, 360)) that Euler() turns back into this rotation.
    [[nodiscard]] Vector3 EulerAngles() const;
    // The angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    constexpr bool operator==(const Quaternion&) const = default;
};

// A colour of four floats from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color&) const = default;
};

// An axis-aligned rectangle by its lower-left corner and size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] constexpr Vector2 Min() const { return {x, y}; }
    [[nodiscard]] constexpr Vector2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // Whether the point lies inside, lower and left edges included.
    [[nodiscard]] constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    // Whether the rectangle covers no area.
    [[nodiscard]] constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Rect&) const = default;
};

// The part two rectangles share; empty (zero size) when they do not overlap.
constexpr Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || top <= bottom) return {left, bottom, 0, 0};
    return {left, bottom, right - left, top - bottom};
}

// Linear interpolation from a to b by t.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

} // namespace Engine
