#pragma once
#include <optional>

#include "engine/core/Ray.h"
#include "engine/physics3d/Shapes.h"

namespace engine::shapes {

// Touching counts as overlapping.
bool overlaps(const WorldShape& a, const WorldShape& b);
bool overlaps(const Sphere& a, const Sphere& b);
bool overlaps(const Sphere& s, const OrientedBox& b);
bool overlaps(const OrientedBox& a, const OrientedBox& b);

// Distance along the ray to where it enters the shape. A ray starting inside a shape does not
// hit it, so a probe from within a volume sees what lies beyond.
std::optional<float> rayEntry(const Ray& ray, const WorldShape& shape);
std::optional<float> rayEntry(const Ray& ray, const Sphere& s);
std::optional<float> rayEntry(const Ray& ray, const OrientedBox& b);

}  // namespace engine::shapes
