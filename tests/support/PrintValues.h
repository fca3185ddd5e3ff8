#pragma once
// How failing comparisons print the engine's value types: as numbers, not as bytes, with every
// digit a float holds so two values that differ never print alike. tests/CMakeLists.txt puts
// this header in front of every test file, so all of them print the same way.
#include <initializer_list>
#include <limits>
#include <ostream>
#include <sstream>

#include "engine/core/Math.h"
#include "engine/resources/Color.h"

namespace engine {
namespace print_detail {
inline void numbers(std::initializer_list<float> values, std::ostream* os) {
  std::ostringstream out;
  out.precision(std::numeric_limits<float>::max_digits10);
  out << '(';
  const char* separator = "";
  for (float v : values) {
    out << separator << v;
    separator = ", ";
  }
  *os << out.str() << ')';
}
}  // namespace print_detail

inline void PrintTo(const Vec2& v, std::ostream* os) { print_detail::numbers({v.x, v.y}, os); }
inline void PrintTo(const Vec3& v, std::ostream* os) { print_detail::numbers({v.x, v.y, v.z}, os); }
inline void PrintTo(const Quat& q, std::ostream* os) { print_detail::numbers({q.x, q.y, q.z, q.w}, os); }
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "rgba";
  print_detail::numbers({c.r, c.g, c.b, c.a}, os);
}

}  // namespace engine
