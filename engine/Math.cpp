/*
 * Builds, combines and takes apart rotations, with degrees at the interface and radians inside.
 * Euler multiplies three axis turns, and EulerAngles undoes that product. Nothing here normalises,
 * so axes and quaternions must come in with length 1.
 */
#include "engine/Math.h"

#include <numbers>

namespace Engine {
namespace {

constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative remainder plus 360 can round to exactly 360, which becomes 0; -90 gives 270.
    return d >= 360.0f ? 0.0f : d;
}

} // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float half = degrees * DegToRad * 0.5f;
    const float s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
           AngleAxis(degrees.z, {0, 0, 1});
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::Rotate(Vector3 v) const {
    const Quaternion p{v.x, v.y, v.z, 0};
    // Inverse only negates x, y and z, so a non-unit quaternion would also scale the vector.
    const Quaternion r = *this * p * Inverse();
    return {r.x, r.y, r.z};
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): rotation = Ry * Rx * Rz.
    const float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    const float ex = std::asin(sinX);
    float ey = 0;
    float ez = 0;
    // Near x = 90 or -90 only a combination of y and z can be recovered, so z stays 0: Euler(90,
    // 30, 10) comes back as about (90, 20, 0).
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    } else {
        // Gimbal lock: fold the z turn into y.
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    }
    return {Wrap360(ex / DegToRad), Wrap360(ey / DegToRad), Wrap360(ez / DegToRad)};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, hence the absolute value.
    const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(dot, 1.0f)) / DegToRad;
}

} // namespace Engine
