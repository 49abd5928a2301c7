/*
 * Implements the conversions between Euler angles, quaternions and directions, plus stepping and
 * rounding helpers. Angles are degrees at the interface and become radians only for glm and the
 * trigonometric functions. Normalized returns zero for a vector too short to have a direction, and
 * the rotation builders test for that to fall back to the identity.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace hf {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8)
        throw std::invalid_argument("colour must be #RRGGBB or #RRGGBBAA");
    // Alpha stays 1 when only six digits are given.
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) throw std::invalid_argument("colour has a digit that is not hexadecimal");
        // Two digits make one byte: "80" is 8 * 16 + 0 = 128, or about 0.502.
        parts[i] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

Color Color::Lerp(Color a, Color b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Quat QuatFromEuler(Vec3 d) {
    Quat qx = glm::angleAxis(d.x * Deg2Rad, axis::Right);
    Quat qy = glm::angleAxis(d.y * Deg2Rad, axis::Up);
    Quat qz = glm::angleAxis(d.z * Deg2Rad, axis::Forward);
    // Applied z, then x, then y: the last applied stands leftmost.
    return qy * qx * qz;
}

Vec3 EulerFromQuat(Quat q) {
    // Rotation matrix of qy * qx * qz; read pitch from its forward/up terms.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]. For R = Ry Rx Rz: R[2][1] (row 1, col 2) = -sin(x).
    float sx = -m[2][1];
    // Rounding can push the sine just past 1, where asin would return NaN.
    sx = std::clamp(sx, -1.f, 1.f);
    float x = std::asin(sx);
    float y, z;
    // Both terms of each atan2 carry the factor cos(x), which cancels out. Beyond about 89.2
    // degrees of pitch that factor is too near zero to give reliable angles.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {WrapDegrees(x * Rad2Deg), WrapDegrees(y * Rad2Deg), WrapDegrees(z * Rad2Deg)};
}

Quat AngleAxis(float degrees, Vec3 ax) {
    return glm::angleAxis(degrees * Deg2Rad, Normalized(ax));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = Normalized(from), b = Normalized(to);
    if (glm::length(a) < Epsilon || glm::length(b) < Epsilon) return Quat(1, 0, 0, 0);
    float d = glm::dot(a, b);
    if (d > 0.999999f) return Quat(1, 0, 0, 0);
    if (d < -0.999999f) {
        // Opposite vectors have no unique axis, so any perpendicular one serves for the half turn.
        // The cross product with Up vanishes when the vector is vertical, hence the second try
        // with Right.
        Vec3 ortho = glm::cross(axis::Up, a);
        if (glm::length(ortho) < Epsilon) ortho = glm::cross(axis::Right, a);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(ortho));
    }
    Vec3 c = glm::cross(a, b);
    // With h as half the angle, 1 + cos is 2cos²h and the cross product's length is 2 sin h cos h,
    // so normalising leaves the half-angle quaternion without trigonometry. At 90 degrees, (1,
    // length 1) becomes cos 45 and sin 45.
    return glm::normalize(Quat(1 + d, c.x, c.y, c.z));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = Normalized(forward);
    if (glm::length(f) < Epsilon) return Quat(1, 0, 0, 0);
    Vec3 r = glm::cross(up, f);
    // An up vector parallel to forward gives no right axis, so one is taken from the z axis
    // instead.
    if (glm::length(r) < Epsilon) r = glm::cross(axis::Forward, f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float AngleBetween(Quat a, Quat b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return 2.f * std::acos(std::min(d, 1.f)) * Rad2Deg;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    float angle = AngleBetween(from, to);
    // Also keeps the division below away from a zero angle.
    if (angle < 1e-4f) return to;
    // The fraction of the whole turn: 30 degrees allowed out of 90 gives a third.
    float t = std::min(1.f, maxDegrees / angle);
    return glm::slerp(from, to, t);
}

float WrapDegrees(float degrees) {
    float r = std::fmod(degrees, 360.f);
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here.
    if (r < 0) r += 360.f;
    // Adding 360 to a tiny negative remainder can round to exactly 360, which belongs at 0.
    if (r >= 360.f) r -= 360.f;
    return r;
}

float DeltaAngle(float from, float to) {
    float d = WrapDegrees(to - from);
    // From 10 to 350 wraps to 340, and so becomes -20.
    return d > 180.f ? d - 360.f : d;
}

int64_t RoundHalfToEven(double value) {
    // nearbyint follows the current rounding mode, by default ties to even: 2.5 gives 2 and 3.5
    // gives 4.
    return static_cast<int64_t>(std::nearbyint(value));
}
int CeilToInt(double value) {
    return static_cast<int>(std::ceil(value));
}
int CeilToIntStable(double value) {
    return static_cast<int>(std::ceil(value - 1e-4));
}
int FloorToInt(double value) {
    return static_cast<int>(std::floor(value));
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returns the target itself, so repeated steps end exactly on it without overshooting.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDelta || len < Epsilon) return target;
    return current + d / len * maxDelta;
}

Vec3 Normalized(Vec3 v) {
    float len = glm::length(v);
    return len < Epsilon ? Vec3(0) : v / len;
}

Vec2 Normalized(Vec2 v) {
    float len = glm::length(v);
    return len < Epsilon ? Vec2(0) : v / len;
}

}  // namespace hf
