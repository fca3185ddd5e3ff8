#pragma once
#include <cstdint>
#include <cstring>

namespace engine {

// Four floats worked on at once (SSE on x86, NEON on ARM, through the compiler's vector
// extension): the spectral loops of the pitch shifter run in the audio callback and are the
// game's heaviest per-sample work.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = std::int32_t __attribute__((vector_size(16)));

inline Float4 load4(const float* p) {
  Float4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void store4(float* p, Float4 v) { std::memcpy(p, &v, sizeof v); }
inline Float4 splat4(float x) { return Float4{x, x, x, x}; }
// Lane by lane: `mask` (all ones or all zeros per lane, as comparisons give) picks a or b.
inline Float4 select4(Int4 mask, Float4 a, Float4 b) { return mask ? a : b; }
inline Float4 abs4(Float4 x) { return Float4(Int4(x) & Int4{0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff}); }
inline Float4 min4(Float4 a, Float4 b) { return a < b ? a : b; }
inline Float4 max4(Float4 a, Float4 b) { return a > b ? a : b; }
// Lanes in reverse order.
inline Float4 reverse4(Float4 x) { return __builtin_shufflevector(x, x, 3, 2, 1, 0); }

}  // namespace engine
