/*
 * Defines the small value types for vectors and rotations. Vector arithmetic is inline here, while
 * the quaternion work that needs more steps is in Math.cpp. A default vector is zero and a default
 * quaternion turns nothing.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  // Not guarded: a zero divisor gives infinities or NaN, which is why normalized() tests the
  // length first.
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  // Exact comparison of each component, so values that went through different arithmetic may
  // differ by rounding.
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec3 scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
  constexpr float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
  // Order matters: x cross y is z, (1,0,0) and (0,1,0) giving (0,0,1), and swapping them negates
  // the result.
  constexpr Vec3 cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  float length() const { return std::sqrt(dot(*this)); }
  Vec3 normalized() const {
    float l = length();
    // A vector too short to have a direction gives zero, so the result isn't always of length 1.
    return l > 1e-12f ? *this / l : Vec3{};
  }
  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
  // t isn't clamped, unlike in Quat::slerp: from 0 to 10, a t of 1.5 gives 15.
  static Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

// Unit quaternion. Euler angles follow the convention of the content tools: degrees,
// applied z first, then x, then y (so a camera's yaw stays independent of its roll).
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quat identity() { return {}; }
  static Quat axisAngle(Vec3 axis, float degrees);
  static Quat euler(float xDeg, float yDeg, float zDeg);
  static Quat euler(Vec3 deg) { return euler(deg.x, deg.y, deg.z); }
  // Angles in 0..360, as an inspector shows them.
  Vec3 eulerAngles() const;
  // The right operand is applied first, so a * b turns by b and then by a.
  Quat operator*(const Quat& o) const;
  Vec3 rotate(Vec3 v) const;
  // This is the conjugate, which equals the inverse only at unit length.
  Quat inverse() const { return {-x, -y, -z, w}; }
  // For unit quaternions this is the cosine of half the angle between them, up to sign.
  float dot(const Quat& o) const { return x * o.x + y * o.y + z * o.z + w * o.w; }
  Quat normalized() const;
  static Quat slerp(Quat a, Quat b, float t);
  static float angle(Quat a, Quat b);  // degrees
};

}  // namespace engine
