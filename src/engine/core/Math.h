#pragma once
// Vectors, rotations and rounding in the runtime's conventions: x right, y up, z forward (left-handed);
// Euler angles in degrees applied z, then x, then y; positive pitch looks down, positive yaw turns +z
// towards +x; reported angles lie in [0, 360).
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

namespace hf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// A linear RGBA colour with components in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1)
        : r(red), g(green), b(blue), a(alpha) {}
    /// Parses "#RRGGBB" or "#RRGGBBAA"; throws on anything else.
    static Color FromHex(std::string_view hex);
    static Color Lerp(Color a, Color b, float t);
    bool operator==(const Color&) const = default;
};

namespace axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace axis

inline constexpr float Deg2Rad = 0.017453292519943295f;
inline constexpr float Rad2Deg = 57.29577951308232f;
inline constexpr float Epsilon = 1e-5f;

/// The rotation of Euler angles (degrees): roll about z first, then pitch about x, then yaw about y.
Quat QuatFromEuler(Vec3 degrees);
/// The Euler angles (degrees, each in [0, 360)) of a rotation.
Vec3 EulerFromQuat(Quat q);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns `from` onto `to`.
Quat FromToRotation(Vec3 from, Vec3 to);
/// The rotation whose forward axis is `forward` and whose up axis leans to `up`.
Quat LookRotation(Vec3 forward, Vec3 up = axis::Up);
/// Turns `from` towards `to` by at most `maxDegrees`.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float AngleBetween(Quat a, Quat b);
/// The signed shortest difference `to - from` in degrees, in (-180, 180].
float DeltaAngle(float from, float to);
/// Wraps degrees into [0, 360).
float WrapDegrees(float degrees);

/// Rounds half to even, as the game's rewards and damage do.
int64_t RoundHalfToEven(double value);
inline int RoundToInt(double value) {
    return static_cast<int>(RoundHalfToEven(value));
}
int CeilToInt(double value);
/// Rounds up, but a value less than 1e-4 above a whole number is that number: single-precision products
/// such as 100 x 1.2f land a hair above 120, and must not round up to 121.
int CeilToIntStable(double value);
int FloorToInt(double value);

inline float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.f : Clamp01((v - a) / (b - a));
}
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
inline float Magnitude(Vec3 v) {
    return glm::length(v);
}
/// The unit vector of `v`, or zero when `v` is shorter than `Epsilon`.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
inline float FlatDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}
inline bool Approximately(float a, float b) {
    return std::fabs(a - b) <= 1e-6f * std::fmax(1.f, std::fmax(std::fabs(a), std::fabs(b)));
}

}  // namespace hf
