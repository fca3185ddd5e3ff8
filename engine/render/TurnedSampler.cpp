#include "engine/render/TurnedSampler.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {
using Fixed = TurnedSampler::Fixed;
constexpr int kFractionBits = 32;
constexpr Fixed kOne = Fixed(1) << kFractionBits, kHalf = kOne / 2, kFraction = kOne - 1;
// Rows whose positions lie further out than this (a picture flung far off) show nothing; it
// keeps every fixed-point position well inside 64 bits.
constexpr double kFar = double(1 << 30);
// A part squeezed below this many output pixels per picture pixel shows nothing, for the same reason.
constexpr float kLeastScale = 1e-4f;
// 7 bits of weight a side: the four weights of a sample sum to kWhole.
constexpr std::uint32_t kWhole = 128 * 128, kOpaque = kWhole * 255;

Fixed toFixed(double value) { return Fixed(std::llround(value * double(kOne))); }
std::uint8_t toByte(float v) { return std::uint8_t(std::min(255.f, v + 0.5f)); }
float alphaOf(std::uint32_t alphaSum, float scale) { return float(alphaSum) * scale * (1.f / float(kWhole)); }
std::uint8_t tinted(std::uint32_t channel, std::uint32_t by) {
  return std::uint8_t(std::min<std::uint32_t>(255, (channel * by + 128) >> 8));
}
std::uint32_t tintOf(float v) { return std::uint32_t(std::lround(std::clamp(v, 0.f, 4.f) * 256)); }
std::uint32_t weightOf(Fixed at) { return std::uint32_t(((at & kFraction) + (kOne >> 8)) >> (kFractionBits - 7)); }

// How much of an output pixel lies inside the picture along one axis: `inside` source pixels
// from the nearer edge, `scale` output pixels per source pixel. Gives the turned edge its smoothing.
float edgeCover(float inside, float scale) { return std::clamp(0.5f + inside * scale, 0.f, 1.f); }

// The bilinear mix of four straight-alpha pixels (top left, top right, bottom left, bottom
// right) with `fx`, `fy` in 128ths towards the right and bottom: colours averaged by their
// alpha, so a clear pixel lends no colour, alpha scaled by `alphaScale`, clear when all but
// clear. The division of see-through mixes goes through one double reciprocal, which gives
// exactly the integer quotient (the error stays far below one step of the divisor).
// Colours from the alpha-weighted sums of a see-through mix: one double reciprocal gives
// exactly the integer quotients (its error stays far below one step of the divisor).
void storeSeeThrough(const std::uint32_t sums[3], std::uint32_t alphaSum, float alpha,
                     const TurnedSampler::Tint& tint, const std::array<int, 4>& order, std::uint8_t* out) {
  const double toColour = 1.0 / double(alphaSum);
  const auto colour = [&](int ch) { return std::uint32_t(double(sums[ch] + alphaSum / 2) * toColour + 1e-9); };
  out[order[0]] = tinted(colour(0), tint.r);
  out[order[1]] = tinted(colour(1), tint.g);
  out[order[2]] = tinted(colour(2), tint.b);
  out[order[3]] = toByte(alpha);
}

void mixFour(const std::uint8_t* const p[4], std::uint32_t fx, std::uint32_t fy, float alphaScale,
             const TurnedSampler::Tint& tint, const std::array<int, 4>& order, std::uint8_t* out) {
  const std::uint32_t w[4] = {(128 - fx) * (128 - fy), fx * (128 - fy), (128 - fx) * fy, fx * fy};
  const std::uint32_t alphaSum = w[0] * p[0][3] + w[1] * p[1][3] + w[2] * p[2][3] + w[3] * p[3][3];
  const float alpha = alphaOf(alphaSum, alphaScale);
  if (alpha < 0.5f) {
    std::memset(out, 0, 4);
    return;
  }
  std::uint32_t sums[3];
  if (alphaSum != kOpaque) {
    for (int ch = 0; ch < 3; ++ch)
      sums[ch] = w[0] * p[0][3] * p[0][ch] + w[1] * p[1][3] * p[1][ch] + w[2] * p[2][3] * p[2][ch] +
                 w[3] * p[3][3] * p[3][ch];
    return storeSeeThrough(sums, alphaSum, alpha, tint, order, out);
  }
  for (int ch = 0; ch < 3; ++ch)
    sums[ch] = (w[0] * p[0][ch] + w[1] * p[1][ch] + w[2] * p[2][ch] + w[3] * p[3][ch] + kWhole / 2) >> 14;
  out[order[0]] = tinted(sums[0], tint.r);
  out[order[1]] = tinted(sums[1], tint.g);
  out[order[2]] = tinted(sums[2], tint.b);
  out[order[3]] = toByte(alpha);
}

// Inside neighbourhoods by mixFour itself, on CPUs without SSE2.
struct ScalarMixes {
  float alphaScale;
  TurnedSampler::Tint tint;
  void opaque(const std::uint8_t* top, const std::uint8_t* bottom, std::uint32_t fx, std::uint32_t fy,
              const std::array<int, 4>& order, std::uint8_t* out) const {
    const std::uint8_t* const p[4] = {top, top + 4, bottom, bottom + 4};
    mixFour(p, fx, fy, alphaScale, tint, order, out);
  }
  void seeThrough(const std::uint8_t* top, const std::uint8_t* bottom, std::uint32_t fx, std::uint32_t fy,
                  const std::array<int, 4>& order, std::uint8_t* out) const {
    opaque(top, bottom, fx, fy, order, out);
  }
};

#if defined(__SSE2__)
// mixFour's sums four channels at once in 16-bit lanes, to exactly the same numbers.
template <bool kRedBlueSwapped>
struct SseMixes {
  __m128i tint, alpha;
  bool tinted;
  float alphaScale;
  TurnedSampler::Tint plainTint;
  SseMixes(const TurnedSampler::Tint& t, std::uint8_t alphaByte, float scale)
      : tint(_mm_setr_epi32(int(t.r), int(t.g), int(t.b), 0)),
        alpha(_mm_setr_epi32(0, 0, 0, alphaByte)),
        tinted(t.r != 256 || t.g != 256 || t.b != 256),
        alphaScale(scale),
        plainTint(t) {}
  // Opaque: across each row first (each sum at most 255 x 128), then down.
  void opaque(const std::uint8_t* top, const std::uint8_t* bottom, std::uint32_t fx, std::uint32_t fy,
              const std::array<int, 4>&, std::uint8_t* out) const {
    const __m128i zero = _mm_setzero_si128();
    const __m128i across = _mm_set1_epi32(int((fx << 16) | (128 - fx)));
    const __m128i down = _mm_set1_epi32(int((fy << 16) | (128 - fy)));
    __m128i t = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
    __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero);
    t = _mm_unpacklo_epi16(t, _mm_srli_si128(t, 8));  // each channel's left and right side by side
    b = _mm_unpacklo_epi16(b, _mm_srli_si128(b, 8));
    __m128i rows = _mm_packs_epi32(_mm_madd_epi16(t, across), _mm_madd_epi16(b, across));
    rows = _mm_unpacklo_epi16(rows, _mm_srli_si128(rows, 8));  // each channel's top and bottom
    __m128i c = _mm_srli_epi32(_mm_add_epi32(_mm_madd_epi16(rows, down), _mm_set1_epi32(kWhole / 2)), 14);
    if (tinted) c = _mm_srli_epi32(_mm_add_epi32(_mm_madd_epi16(c, tint), _mm_set1_epi32(128)), 8);
    c = _mm_or_si128(_mm_and_si128(c, _mm_setr_epi32(-1, -1, -1, 0)), alpha);
    if constexpr (kRedBlueSwapped) c = _mm_shuffle_epi32(c, _MM_SHUFFLE(3, 0, 1, 2));
    c = _mm_packs_epi32(c, c);
    const int bytes = _mm_cvtsi128_si32(_mm_packus_epi16(c, c));  // saturates like tinted()
    std::memcpy(out, &bytes, 4);
  }
  // See-through: colours premultiplied by their alpha (up to 255 x 255, so each split into its
  // high and low bytes to fit the signed multiply), times the four weights, summed; then the
  // division as mixFour's.
  void seeThrough(const std::uint8_t* top, const std::uint8_t* bottom, std::uint32_t fx, std::uint32_t fy,
                  const std::array<int, 4>& order, std::uint8_t* out) const {
    const __m128i zero = _mm_setzero_si128(), lowByte = _mm_set1_epi16(0xff);
    const __m128i colours = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0), alphaAsOne = _mm_setr_epi16(0, 0, 0, 1, 0, 0, 0, 1);
    const auto premultiplied = [&](const std::uint8_t* pair) {  // r g b by alpha, and alpha itself
      const __m128i p = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pair)), zero);
      const __m128i alphas = _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
      return _mm_mullo_epi16(_mm_or_si128(_mm_and_si128(p, colours), alphaAsOne), alphas);
    };
    const auto sideBySide = [](__m128i q) { return _mm_unpacklo_epi16(q, _mm_srli_si128(q, 8)); };
    const __m128i upper = premultiplied(top), lower = premultiplied(bottom);
    const __m128i upperWeights = _mm_set1_epi32(int((fx * (128 - fy)) << 16 | (128 - fx) * (128 - fy)));
    const __m128i lowerWeights = _mm_set1_epi32(int((fx * fy) << 16 | (128 - fx) * fy));
    const auto weighted = [&](__m128i u, __m128i l) {
      return _mm_add_epi32(_mm_madd_epi16(sideBySide(u), upperWeights), _mm_madd_epi16(sideBySide(l), lowerWeights));
    };
    const __m128i high = weighted(_mm_srli_epi16(upper, 8), _mm_srli_epi16(lower, 8));
    const __m128i low = weighted(_mm_and_si128(upper, lowByte), _mm_and_si128(lower, lowByte));
    alignas(16) std::uint32_t sums[4];  // r, g, b, then the alpha sum
    _mm_store_si128(reinterpret_cast<__m128i*>(sums), _mm_add_epi32(_mm_slli_epi32(high, 8), low));
    const float a = alphaOf(sums[3], alphaScale);
    if (a < 0.5f) std::memset(out, 0, 4);
    else storeSeeThrough(sums, sums[3], a, plainTint, order, out);
  }
};
#endif

// Narrows the columns [first, last) to those where start + x * step may lie between lo and hi.
void narrow(double start, double step, double lo, double hi, int& first, int& last) {
  if (std::fabs(step) < 1e-9) {
    if (!(start > lo && start < hi)) last = first;
    return;
  }
  double from = (lo - start) / step, to = (hi - start) / step;
  if (from > to) std::swap(from, to);
  // Clamped first, so the conversions stay defined; never past the columns asked.
  const double least = double(first) - 1, most = double(last);
  first = std::max(first, int(std::floor(std::clamp(from, least, most))));
  last = std::min(last, int(std::ceil(std::clamp(to, least, most))) + 1);
}

// Narrows the columns [first, last) to exactly those where lo <= base + x * step < hi: a
// double's estimate, then the ends checked in whole numbers.
void narrowExact(Fixed base, Fixed step, Fixed lo, Fixed hi, int& first, int& last) {
  const auto holds = [&](int x) {
    const Fixed at = base + Fixed(x) * step;
    return at >= lo && at < hi;
  };
  if (step == 0) {
    if (first < last && !holds(first)) last = first;
    return;
  }
  narrow(double(base), double(step), double(lo) - double(step), double(hi) + double(step), first, last);
  while (first < last && !holds(first)) ++first;
  while (last > first && !holds(last - 1)) --last;
}

void clearPixels(std::uint8_t* row, int count) {
  if (count > 0) std::memset(row, 0, size_t(count) * 4);
}
}  // namespace

TurnedSampler::TurnedSampler(const RasterImage& image, const TurnedPlacement& p) : image_(image) {
  x0_ = std::max(0, p.sourceX);
  y0_ = std::max(0, p.sourceY);
  x1_ = std::min(image.width, p.sourceX + p.sourceWidth) - 1;
  y1_ = std::min(image.height, p.sourceY + p.sourceHeight) - 1;
  alpha_ = p.tint.a;
  const double sourceW = double(x1_ - x0_ + 1), sourceH = double(y1_ - y0_ + 1);
  scaleX_ = float(p.width / sourceW);
  scaleY_ = float(p.height / sourceH);
  drawn_ = x1_ >= x0_ && y1_ >= y0_ && scaleX_ >= kLeastScale && scaleY_ >= kLeastScale &&
           image.rgba.size() >= size_t(image.width) * size_t(image.height) * 4 && alphaOf(kOpaque, alpha_) >= 0.5f;
  if (!drawn_) return;
  tint_ = {tintOf(p.tint.r), tintOf(p.tint.g), tintOf(p.tint.b)};
  const double radians = double(p.degrees) * std::numbers::pi / 180;
  cos_ = std::cos(radians);
  sin_ = std::sin(radians);
  pivotX_ = p.pivot.x;
  pivotY_ = p.pivot.y;
  centreX_ = double(p.x) + double(p.width) / 2 - pivotX_;
  centreY_ = double(p.y) + double(p.height) / 2 - pivotY_;
  midU_ = double(x0_) + sourceW / 2;
  midV_ = double(y0_) + sourceH / 2;
  const double scaleX = double(p.width) / sourceW, scaleY = double(p.height) / sourceH;
  uPerLocalX_ = (p.flipX ? -1 : 1) / scaleX;
  vPerLocalY_ = (p.flipY ? -1 : 1) / scaleY;
  uPerX_ = uPerLocalX_ * cos_;
  vPerX_ = -vPerLocalY_ * sin_;
  stepU_ = toFixed(uPerX_);
  stepV_ = toFixed(vPerX_);
  // Fully covered with a little to spare, so that edgePixels' float cover is 1 there too.
  const double coveredX = std::max(0.5, 0.501 / scaleX), coveredY = std::max(0.5, 0.501 / scaleY);
  insideU_[0] = toFixed(x0_ + coveredX);
  insideU_[1] = toFixed(std::min(x1_ + 0.5, x1_ + 1 - coveredX));
  insideV_[0] = toFixed(y0_ + coveredY);
  insideV_[1] = toFixed(std::min(y1_ + 0.5, y1_ + 1 - coveredY));
  reachU_[0] = x0_ - 0.5 / scaleX;
  reachU_[1] = x1_ + 1 + 0.5 / scaleX;
  reachV_[0] = y0_ - 0.5 / scaleY;
  reachV_[1] = y1_ + 1 + 0.5 / scaleY;
}

void TurnedSampler::row(int y, int left, int width, std::uint8_t* pixels, const std::array<int, 4>& order,
                        Sampling sampling) const {
  // The output row's column 0 in the part's pixels, from its middle.
  const double dx = 0.5 - pivotX_, dy = double(y) + 0.5 - pivotY_;
  const double u = midU_ + uPerLocalX_ * (dx * cos_ + dy * sin_ - centreX_);
  const double v = midV_ + vPerLocalY_ * (-dx * sin_ + dy * cos_ - centreY_);
  if (!drawn_ || !(std::fabs(u) < kFar && std::fabs(v) < kFar)) {
    clearPixels(pixels, width);
    return;
  }
  const Span touched = reach(u, v, {left, left + width});
  clearPixels(pixels, touched.first - left);
  clearPixels(pixels + size_t(touched.last - left) * 4, left + width - touched.last);
  const Fixed fu = toFixed(u), fv = toFixed(v);
  Span in = sampling == Sampling::Spans ? inside(fu, fv, touched) : Span{touched.last, touched.last};
  if (in.first >= in.last) in = {touched.last, touched.last};
  const auto at = [&](int x) { return pixels + size_t(x - left) * 4; };
  edgePixels(fu, fv, touched.first, in.first, at(touched.first), order);
  insidePixels(fu, fv, in.first, in.last, at(in.first), order);
  edgePixels(fu, fv, in.last, touched.last, at(in.last), order);
}

TurnedSampler::Span TurnedSampler::reach(double u, double v, Span within) const {
  narrow(u, uPerX_, reachU_[0], reachU_[1], within.first, within.last);
  narrow(v, vPerX_, reachV_[0], reachV_[1], within.first, within.last);
  return {within.first, std::max(within.first, within.last)};
}

TurnedSampler::Span TurnedSampler::inside(Fixed u, Fixed v, Span within) const {
  narrowExact(u, stepU_, insideU_[0], insideU_[1], within.first, within.last);
  narrowExact(v, stepV_, insideV_[0], insideV_[1], within.first, within.last);
  return within;
}

void TurnedSampler::edgePixels(Fixed u, Fixed v, int from, int to, std::uint8_t* out,
                               const std::array<int, 4>& order) const {
  const std::uint8_t* data = image_.rgba.data();
  const size_t stride = size_t(image_.width) * 4;
  Fixed pu = u + Fixed(from) * stepU_, pv = v + Fixed(from) * stepV_;
  for (int x = from; x < to; ++x, pu += stepU_, pv += stepV_, out += 4) {
    const float fu = float(double(pu) / double(kOne)), fv = float(double(pv) / double(kOne));
    const float cover = edgeCover(std::min(fu - float(x0_), float(x1_ + 1) - fu), scaleX_) *
                        edgeCover(std::min(fv - float(y0_), float(y1_ + 1) - fv), scaleY_) * alpha_;
    if (!(cover > 0)) {
      std::memset(out, 0, 4);
      continue;
    }
    const Fixed su = std::clamp(pu - kHalf, Fixed(x0_) << kFractionBits, Fixed(x1_) << kFractionBits);
    const Fixed sv = std::clamp(pv - kHalf, Fixed(y0_) << kFractionBits, Fixed(y1_) << kFractionBits);
    const int xa = int(su >> kFractionBits), ya = int(sv >> kFractionBits);
    const int xb = std::min(xa + 1, x1_), yb = std::min(ya + 1, y1_);
    const std::uint8_t* top = data + size_t(ya) * stride;
    const std::uint8_t* bottom = data + size_t(yb) * stride;
    const std::uint8_t* const p[4] = {top + size_t(xa) * 4, top + size_t(xb) * 4, bottom + size_t(xa) * 4,
                                      bottom + size_t(xb) * 4};
    mixFour(p, weightOf(su), weightOf(sv), cover, tint_, order, out);
  }
}

void TurnedSampler::insidePixels(Fixed u, Fixed v, int from, int to, std::uint8_t* out,
                                 const std::array<int, 4>& order) const {
  if (from >= to) return;
#if defined(__SSE2__)
  const std::uint8_t alphaByte = toByte(alphaOf(kOpaque, alpha_));
  if (order == std::array<int, 4>{0, 1, 2, 3})
    return insideRun(u, v, from, to, out, order, SseMixes<false>(tint_, alphaByte, alpha_));
  if (order == std::array<int, 4>{2, 1, 0, 3})
    return insideRun(u, v, from, to, out, order, SseMixes<true>(tint_, alphaByte, alpha_));
#endif
  insideRun(u, v, from, to, out, order, ScalarMixes{alpha_, tint_});
}

template <class Mixes>
void TurnedSampler::insideRun(Fixed u, Fixed v, int from, int to, std::uint8_t* out, const std::array<int, 4>& order,
                              const Mixes& mixes) const {
  // Both pixels' alpha bytes, read as one number.
  constexpr std::uint64_t kAlphas =
      std::endian::native == std::endian::little ? 0xff000000ff000000ull : 0x000000ff000000ffull;
  const std::uint8_t* data = image_.rgba.data();
  const size_t stride = size_t(image_.width) * 4;
  Fixed pu = u + Fixed(from) * stepU_ - kHalf, pv = v + Fixed(from) * stepV_ - kHalf;
  for (int x = from; x < to; ++x, pu += stepU_, pv += stepV_, out += 4) {
    const std::uint8_t* top = data + size_t(pv >> kFractionBits) * stride + size_t(pu >> kFractionBits) * 4;
    const std::uint8_t* bottom = top + stride;
    std::uint64_t upper, lower;
    std::memcpy(&upper, top, 8);
    std::memcpy(&lower, bottom, 8);
    if (((upper | lower) & kAlphas) == 0) {
      std::memset(out, 0, 4);
    } else if ((upper & lower & kAlphas) == kAlphas) {
      mixes.opaque(top, bottom, weightOf(pu), weightOf(pv), order, out);
    } else {
      mixes.seeThrough(top, bottom, weightOf(pu), weightOf(pv), order, out);
    }
  }
}

}  // namespace engine
