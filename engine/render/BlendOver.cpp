#include "engine/render/BlendOver.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {
void blendPixel(const std::uint8_t* from, std::uint8_t* onto, int alphaAt) {
  const std::uint32_t alpha = from[alphaAt];
  if (alpha == 0) return;
  if (alpha == 255) {
    std::memcpy(onto, from, 4);
    return;
  }
  for (int c = 0; c < 4; ++c) {
    const std::uint32_t mixed = from[c] * alpha + onto[c] * (255 - alpha) + 128;
    onto[c] = std::uint8_t((mixed + (mixed >> 8)) >> 8);
  }
  onto[alphaAt] = 255;
}

#if defined(__SSE2__)
// Two pixels' channels in 16-bit lanes, mixed by their alphas (each repeated over its four lanes):
// each sum is at most 255 x 255 + 128 before its rounding, so none overflows.
__m128i mixTwo(__m128i source, __m128i under, __m128i alpha) {
  const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  __m128i mixed = _mm_add_epi16(_mm_mullo_epi16(source, alpha), _mm_mullo_epi16(under, inverse));
  mixed = _mm_add_epi16(mixed, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(mixed, _mm_srli_epi16(mixed, 8)), 8);
}

// Four pixels at once, the same bytes as blendPixel gives each.
void blendFour(const std::uint8_t* from, std::uint8_t* onto, __m128i alphaMask, int alphaShift) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
  const __m128i alphaBytes = _mm_and_si128(source, alphaMask);
  const __m128i clear = _mm_cmpeq_epi32(alphaBytes, zero);
  if (_mm_movemask_epi8(clear) == 0xffff) return;
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphaBytes, alphaMask)) == 0xffff) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(onto), source);
    return;
  }
  const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(onto));
  // Each pixel's alpha in both 16-bit halves of its 32 bits, then over the four lanes of its channels.
  const __m128i alpha32 = _mm_srl_epi32(alphaBytes, _mm_cvtsi32_si128(alphaShift));
  const __m128i alpha16 = _mm_or_si128(alpha32, _mm_slli_epi32(alpha32, 16));
  const __m128i low = mixTwo(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(under, zero),
                             _mm_unpacklo_epi32(alpha16, alpha16));
  const __m128i high = mixTwo(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(under, zero),
                              _mm_unpackhi_epi32(alpha16, alpha16));
  const __m128i mixed = _mm_or_si128(_mm_packus_epi16(low, high), alphaMask);
  // A clear pixel keeps every byte it had, its fourth included.
  const __m128i kept = _mm_or_si128(_mm_and_si128(clear, under), _mm_andnot_si128(clear, mixed));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(onto), kept);
}
#endif
}  // namespace

void blendOver(const std::uint8_t* from, std::uint8_t* onto, int count, int alphaAt) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i alphaMask = _mm_set1_epi32(int(0xffu << (8 * alphaAt)));
  for (; i + 4 <= count; i += 4) blendFour(from + size_t(i) * 4, onto + size_t(i) * 4, alphaMask, 8 * alphaAt);
#endif
  for (; i < count; ++i) blendPixel(from + size_t(i) * 4, onto + size_t(i) * 4, alphaAt);
}

}  // namespace engine
