/*
 * Tells whether spheres and oriented boxes overlap, and how far along a ray their surface is
 * entered. The WorldShape overloads look at the kinds and forward to the overload for the exact
 * shapes. Box tests work in a box's own frame, where its faces are axis-aligned. The ray functions
 * expect a direction of unit length, as the sphere formula relies on it and the results are
 * distances only then.
 */
#include "engine/physics3d/ShapeQueries.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::shapes {
namespace {
// Keeps the edge-cross axes of nearly parallel boxes from turning into false separations.
constexpr float kParallelSlack = 1e-6f;

float component(Vec3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// A point exactly on a face is not inside, so a ray starting there can still hit at distance 0.
bool strictlyInside(Vec3 local, Vec3 half) {
  return std::abs(local.x) < half.x && std::abs(local.y) < half.y && std::abs(local.z) < half.z;
}
}  // namespace

bool overlaps(const Sphere& a, const Sphere& b) {
  Vec3 d = a.center - b.center;
  float reach = a.radius + b.radius;
  // Comparing squares avoids a root. Radii 1 and 2 with centres 3 apart give 9 <= 9, so touching
  // counts.
  return d.dot(d) <= reach * reach;
}

bool overlaps(const Sphere& s, const OrientedBox& b) {
  Vec3 local = b.toLocal(s.center);
  Vec3 h = b.halfSize;
  // The point of the box closest to the sphere's centre. A centre inside the box clamps to itself,
  // which leaves distance 0 and therefore an overlap.
  Vec3 nearest{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y), std::clamp(local.z, -h.z, h.z)};
  Vec3 d = local - nearest;
  return d.dot(d) <= s.radius * s.radius;
}

// Separating axis test over the 15 candidate axes of two boxes.
bool overlaps(const OrientedBox& a, const OrientedBox& b) {
  float r[3][3], absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // The axes of b expressed in a's frame; all the tests below reuse these products instead of
      // projecting corners.
      r[i][j] = a.axes[i].dot(b.axes[j]);
      absR[i][j] = std::abs(r[i][j]) + kParallelSlack;
    }
  Vec3 tw = b.center - a.center;
  const float t[3] = {tw.dot(a.axes[0]), tw.dot(a.axes[1]), tw.dot(a.axes[2])};
  const float ha[3] = {a.halfSize.x, a.halfSize.y, a.halfSize.z};
  const float hb[3] = {b.halfSize.x, b.halfSize.y, b.halfSize.z};

  for (int i = 0; i < 3; ++i) {
    // Half the length of b's shadow on a's axis i. The boxes are apart on it when the centre
    // distance exceeds both half lengths together.
    float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
    if (std::abs(t[i]) > ha[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
    if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + hb[j]) return false;
  }
  // The last nine axes are cross products of an edge of a and an edge of b. Each is perpendicular
  // to its two edges, so only the other two half sizes of each box add to the shadow.
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
      float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
      if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

bool overlaps(const WorldShape& a, const WorldShape& b) {
  using K = WorldShape::Kind;
  if (a.kind == K::Sphere) return b.kind == K::Sphere ? overlaps(a.sphere, b.sphere) : overlaps(a.sphere, b.box);
  // The mixed overload takes the sphere first, and overlap is symmetric, so the arguments can be
  // swapped.
  return b.kind == K::Sphere ? overlaps(b.sphere, a.box) : overlaps(a.box, b.box);
}

std::optional<float> rayEntry(const Ray& ray, const Sphere& s) {
  Vec3 m = ray.origin - s.center;
  float b = m.dot(ray.direction);
  float c = m.dot(m) - s.radius * s.radius;
  if (c < 0 || b > 0) return std::nullopt;  // starts inside, or points away
  float disc = b * b - c;
  if (disc < 0) return std::nullopt;
  // An origin 5 in front of the centre of a sphere of radius 2 gives b = -5, c = 21, disc = 4 and
  // an entry at 5 - 2 = 3. The floor at zero absorbs rounding for a ray that starts on the
  // surface.
  return std::max(0.f, -b - std::sqrt(disc));
}

// Slab test in the box's own frame.
std::optional<float> rayEntry(const Ray& ray, const OrientedBox& b) {
  Vec3 o = b.toLocal(ray.origin);
  if (strictlyInside(o, b.halfSize)) return std::nullopt;
  Vec3 d{ray.direction.dot(b.axes[0]), ray.direction.dot(b.axes[1]), ray.direction.dot(b.axes[2])};
  // Starting enter at 0 rejects boxes behind the origin, because their leave comes out negative.
  float enter = 0, leave = std::numeric_limits<float>::max();
  for (int i = 0; i < 3; ++i) {
    float oi = component(o, i), di = component(d, i), hi = component(b.halfSize, i);
    // Parallel to this pair of faces there is no crossing to divide for: the ray lies between them
    // along its whole length or misses the box.
    if (std::abs(di) < 1e-12f) {
      if (std::abs(oi) > hi) return std::nullopt;
      continue;
    }
    float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
    // A ray running in the negative direction meets the positive face first.
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    leave = std::min(leave, t2);
    if (enter > leave) return std::nullopt;
  }
  return enter;
}

std::optional<float> rayEntry(const Ray& ray, const WorldShape& shape) {
  return shape.kind == WorldShape::Kind::Sphere ? rayEntry(ray, shape.sphere) : rayEntry(ray, shape.box);
}

}  // namespace engine::shapes
