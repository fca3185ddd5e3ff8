/*
 * Builds rotations from an axis or Euler angles, reads the angles back, and combines, applies and
 * blends rotations. Callers use degrees; the trigonometry runs in radians. eulerAngles inverts the
 * exact product that euler builds, so the two must change together.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
constexpr float kRadToDeg = 180.f / std::numbers::pi_v<float>;

float wrapDegrees(float deg) {
  // fmod keeps the sign, so -90 stays -90 and becomes 270 below. A tiny negative such as -0.00001
  // rounds up to 360, which the last test turns into 0.
  deg = std::fmod(deg, 360.f);
  if (deg < 0) deg += 360.f;
  if (deg >= 359.9999f) deg = 0;
  return deg;
}
}  // namespace

Quat Quat::axisAngle(Vec3 axis, float degrees) {
  Vec3 n = axis.normalized();
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
  Quat qx = axisAngle({1, 0, 0}, xDeg);
  Quat qy = axisAngle({0, 1, 0}, yDeg);
  Quat qz = axisAngle({0, 0, 1}, zDeg);
  return (qy * qx * qz).normalized();
}

Vec3 Quat::eulerAngles() const {
  // Inverse of euler(): rotation matrix R = Ry * Rx * Rz.
  float m12 = 2 * (y * z - w * x);  // R[1][2]
  // Rounding can push the value just past 1, where asin would return NaN.
  float sx = std::clamp(-m12, -1.f, 1.f);
  float ax = std::asin(sx);
  float ay, az;
  // Within about 0.26 degrees of straight up or down both atan2 arguments shrink towards zero and
  // yaw and roll can't be told apart.
  if (std::fabs(sx) < 0.99999f) {
    ay = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
    az = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
  } else {  // gimbal lock: fold the roll into the yaw
    ay = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    az = 0;
  }
  return {wrapDegrees(ax * kRadToDeg), wrapDegrees(ay * kRadToDeg), wrapDegrees(az * kRadToDeg)};
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  // Gives the same result as q * v * inverse(q) for a unit quaternion, with two cross products.
  // For 90 degrees about y, (1,0,0) becomes (0,0,-1).
  Vec3 t = u.cross(v) * 2.f;
  return v + t * w + u.cross(t);
}

Quat Quat::normalized() const {
  float l = std::sqrt(dot(*this));
  if (l < 1e-12f) return identity();
  return {x / l, y / l, z / l, w / l};
}

Quat Quat::slerp(Quat a, Quat b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  float d = a.dot(b);
  // A quaternion and its negative are the same rotation; flipping one makes the blend take the
  // shorter way.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Nearly equal rotations would divide by a sine close to zero, so they are blended linearly and
  // brought back to unit length.
  if (d > 0.9995f)
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quat::angle(Quat a, Quat b) {
  // Ignoring the sign keeps the result within 0..180: a dot of 0.7071 is a half angle of 45, so 90
  // degrees.
  float d = std::min(std::fabs(a.dot(b)), 1.f);
  return 2.f * std::acos(d) * kRadToDeg;
}

}  // namespace engine
