/*
 * Draws a turned, stretched and tinted part of a picture in two stages: make() builds the turned
 * pixels for one box of the output, and blend() lays them over a window. Within make(),
 * premultiply() copies the part into source_ with a clear border, place() works out the linear map
 * from output pixels back to source pixels, and turnRow() follows that map row by row. The
 * premultiplied source is reused while picture, part, tint and channel order stay the same.
 * blend() relies on the box, pixels and column ranges left by the last make().
 */
#include "engine/render/TurnedCopy.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {
using Fixed = std::int64_t;
// Source positions are 32.32 fixed point: the high half is the pixel, the low half the way to the
// next one, so a step along a row is one addition.
constexpr int kFractionBits = 32;
constexpr double kOne = double(Fixed(1) << kFractionBits);
constexpr Fixed kFraction = (Fixed(1) << kFractionBits) - 1;

// 1.0 becomes 256 and 0.5 becomes 128. Tints above one brighten, up to four times.
std::uint32_t in256ths(float v) { return std::uint32_t(std::lround(std::clamp(v, 0.f, 4.f) * 256)); }
// 0..128: how far towards the next pixel.
std::uint32_t weightOf(Fixed at) { return std::uint32_t(((at & kFraction) + (Fixed(1) << 24)) >> 25); }

// order[c] is the byte that channel c goes to: {2, 1, 0, 3} gives blue, green, red, alpha in
// memory. Copying bytes keeps this independent of the machine's byte order.
std::uint32_t packed(const std::uint32_t channels[4], const std::array<int, 4>& order) {
  std::uint8_t bytes[4];
  for (int c = 0; c < 4; ++c) bytes[order[size_t(c)]] = std::uint8_t(channels[c]);
  std::uint32_t out;
  std::memcpy(&out, bytes, 4);
  return out;
}

// The bilinear mix of a 2 x 2 neighbourhood of premultiplied pixels: down first, then across.
std::uint32_t mixed(const std::uint32_t* top, const std::uint32_t* bottom, std::uint32_t fx, std::uint32_t fy) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  // Eight bytes are read from each pointer, the pixel and its right neighbour, so both must lie
  // inside the source.
  const __m128i t = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
  const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero);
  // At most 255 x 128 a lane.
  const __m128i down = _mm_add_epi16(_mm_mullo_epi16(t, _mm_set1_epi16(short(128 - fy))),
                                     _mm_mullo_epi16(b, _mm_set1_epi16(short(fy))));
  const __m128i sides = _mm_unpacklo_epi16(down, _mm_srli_si128(down, 8));  // each channel's left and right
  // This multiplies signed 16-bit lanes. Weights stop at 128 so that 255 x 128 = 32640 still fits
  // one.
  __m128i sums = _mm_madd_epi16(sides, _mm_set1_epi32(int((fx << 16) | (128 - fx))));
  // Two weights of 7 bits each are shifted out, after adding half for rounding.
  sums = _mm_srli_epi32(_mm_add_epi32(sums, _mm_set1_epi32(1 << 13)), 14);
  sums = _mm_packs_epi32(sums, sums);
  const int bytes = _mm_cvtsi128_si32(_mm_packus_epi16(sums, sums));
  std::uint32_t out;
  std::memcpy(&out, &bytes, 4);
  return out;
#else
  std::uint8_t p[4][4];
  std::memcpy(p[0], top, 4);
  std::memcpy(p[1], top + 1, 4);
  std::memcpy(p[2], bottom, 4);
  std::memcpy(p[3], bottom + 1, 4);
  std::uint8_t bytes[4];
  // The same sums as above, one channel at a time. With 100 over 200 on both sides and fy = 64,
  // left and right are 19200 and the result is 150.
  for (int c = 0; c < 4; ++c) {
    const std::uint32_t left = p[0][c] * (128 - fy) + p[2][c] * fy, right = p[1][c] * (128 - fy) + p[3][c] * fy;
    bytes[c] = std::uint8_t((left * (128 - fx) + right * fx + (1 << 13)) >> 14);
  }
  std::uint32_t out;
  std::memcpy(&out, bytes, 4);
  return out;
#endif
}

// A premultiplied pixel over an opaque one: source + under x (255 - alpha) / 255, channel by channel.
void over(std::uint32_t source, std::uint8_t* onto, int alphaAt) {
  std::uint8_t s[4];
  std::memcpy(s, &source, 4);
  const std::uint32_t keep = 255u - s[alphaAt];
  // An opaque pixel replaces what is there, so nothing has to be read or mixed.
  if (keep == 0) {
    std::memcpy(onto, s, 4);
    return;
  }
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  std::int32_t under;
  std::memcpy(&under, onto, 4);
  __m128i d = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(under), zero), _mm_set1_epi16(short(keep)));
  // Adding 128, then the high byte, then shifting by 8 divides by 255 with rounding: 200 x 100 =
  // 20000 gives 78. The largest sum, 65407, still fits an unsigned 16-bit lane.
  d = _mm_add_epi16(d, _mm_set1_epi16(128));
  d = _mm_srli_epi16(_mm_add_epi16(d, _mm_srli_epi16(d, 8)), 8);
  // The saturating add stops at 255 where rounding would otherwise wrap a channel round to dark.
  d = _mm_adds_epu8(_mm_packus_epi16(d, d), _mm_cvtsi32_si128(std::int32_t(source)));
  const std::int32_t bytes = _mm_cvtsi128_si32(d);
  std::memcpy(onto, &bytes, 4);
#else
  for (int c = 0; c < 4; ++c) {
    const std::uint32_t kept = onto[c] * keep + 128;
    onto[c] = std::uint8_t(std::min(255u, s[c] + ((kept + (kept >> 8)) >> 8)));
  }
#endif
}
}  // namespace

// The output box a placement can touch: its four corners turned about the pivot, then their
// extremes. A positive radius, in source pixels, can narrow it to the circle that holds the part's
// visible pixels.
TurnedCopy::Box TurnedCopy::reach(const TurnedPlacement& p, int outputWidth, int outputHeight, double radius) {
  const double radians = double(p.degrees) * std::numbers::pi / 180;
  const double c = std::cos(radians), s = std::sin(radians);
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (int corner = 0; corner < 4; ++corner) {
    // Bit 0 of the corner number picks the right side, bit 1 the bottom.
    const double dx = p.x + (corner & 1 ? p.width : 0) - p.pivot.x, dy = p.y + (corner & 2 ? p.height : 0) - p.pivot.y;
    const double x = p.pivot.x + dx * c - dy * s, y = p.pivot.y + dx * s + dy * c;
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  if (radius > 0 && p.sourceWidth > 0 && p.sourceHeight > 0) {
    const double dx = p.x + p.width / 2 - p.pivot.x, dy = p.y + p.height / 2 - p.pivot.y;
    const double x = p.pivot.x + dx * c - dy * s, y = p.pivot.y + dx * s + dy * c;
    // The larger stretch of the two axes, so the circle is wide enough whichever way the part is
    // turned.
    const double scale = std::max(std::fabs(p.width / p.sourceWidth), std::fabs(p.height / p.sourceHeight));
    // Radius 10 at scale 2 reaches (10 + 1.5) x 2 + 1 = 24 output pixels from the centre.
    const double out = (radius + 1.5) * scale + 1;
    x0 = std::max(x0, x - out), x1 = std::min(x1, x + out), y0 = std::max(y0, y - out), y1 = std::min(y1, y + out);
  }
  // Clamped while still a double, since converting a value outside int's range is undefined. A box
  // wholly off the output ends up with no width or height.
  const auto within = [](double v, int size) { return int(std::clamp(v, 0.0, double(size))); };
  const int left = within(std::floor(x0) - 1, outputWidth), top = within(std::floor(y0) - 1, outputHeight);
  const int right = within(std::ceil(x1) + 1, outputWidth), bottom = within(std::ceil(y1) + 1, outputHeight);
  return {left, top, right - left, bottom - top};
}

// Tells whether source_ can be reused, channel order aside. The buffer's address is compared too,
// because the same image object can have its pixels replaced.
bool TurnedCopy::shows(const RasterImage& image, const TurnedPlacement& p) const {
  const TurnedPlacement& k = placement_;
  return image_ == &image && imagePixels_ == image.rgba.data() && k.tint == p.tint &&
         k.sourceX == p.sourceX && k.sourceY == p.sourceY && k.sourceWidth == p.sourceWidth &&
         k.sourceHeight == p.sourceHeight;
}

// Compares everything make() depends on, so true means the finished pixels can be blended again as
// they are.
bool TurnedCopy::holds(const RasterImage& image, const TurnedPlacement& p, const Box& box,
                       const std::array<int, 4>& order) const {
  const TurnedPlacement& k = placement_;
  return shows(image, p) && order_ == order && box_ == box && k.x == p.x && k.y == p.y && k.width == p.width &&
         k.height == p.height && k.pivot.x == p.pivot.x && k.pivot.y == p.pivot.y && k.degrees == p.degrees &&
         k.flipX == p.flipX && k.flipY == p.flipY;
}

void TurnedCopy::premultiply(const RasterImage& image, const TurnedPlacement& p, const std::array<int, 4>& order) {
  // The part may stick out of the picture; only the overlap is copied.
  const int x0 = std::max(0, p.sourceX), y0 = std::max(0, p.sourceY);
  const int x1 = std::min(image.width, p.sourceX + p.sourceWidth);
  const int y1 = std::min(image.height, p.sourceY + p.sourceHeight);
  // One clear pixel on each side, so a 10 x 6 part takes 12 x 8. Edge samples mix with it, which
  // softens the turned outline.
  sourceWidth_ = std::max(0, x1 - x0) + 2;
  sourceHeight_ = std::max(0, y1 - y0) + 2;
  source_.assign(size_t(sourceWidth_) * size_t(sourceHeight_), 0);
  const std::uint32_t tint[3] = {in256ths(p.tint.r), in256ths(p.tint.g), in256ths(p.tint.b)};
  // Capped at one so that alpha stays within 255.
  const std::uint32_t alphaTint = in256ths(std::min(p.tint.a, 1.f));
  double farthest = 0;
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* in = image.rgba.data() + (size_t(y) * size_t(image.width) + size_t(x0)) * 4;
    std::uint32_t* out = source_.data() + size_t(y - y0 + 1) * size_t(sourceWidth_) + 1;
    for (int x = x0; x < x1; ++x, in += 4, ++out) {
      const std::uint32_t alpha = (in[3] * alphaTint + 128) >> 8;
      if (alpha == 0) continue;
      std::uint32_t channels[4] = {0, 0, 0, alpha};
      // Tint first, capped at 255, then alpha: 200 at tint 1 and alpha 128 gives 100. No colour
      // ends up above its alpha, as over() expects of premultiplied pixels.
      for (int c = 0; c < 3; ++c) channels[c] = (std::min(255u, (in[c] * tint[c] + 128) >> 8) * alpha + 127) / 255;
      *out = packed(channels, order);
    }
    const int row = y - y0 + 1;
    farthest = std::max(farthest, farthestInRow(source_.data() + size_t(row) * size_t(sourceWidth_), row));
  }
  // Distances are compared squared, so one root is enough. A wholly clear part gives 0, and
  // withinReach() then skips every row.
  reachRadius_ = std::sqrt(farthest);
}

// The squared distance from the part's centre to the farthest corner of a pixel the row does not leave clear.
double TurnedCopy::farthestInRow(const std::uint32_t* row, int y) const {
  int first = 0, last = sourceWidth_ - 1;
  while (first <= last && row[first] == 0) ++first;
  while (last >= first && row[last] == 0) --last;
  if (first > last) return 0;
  // A pixel spans y to y + 1, so the farther of its two edges counts. In a row 12 wide the middle
  // is 6, and visible pixels 1 to 10 reach 5 to either side.
  const double midU = double(sourceWidth_) / 2, midV = double(sourceHeight_) / 2;
  const double dy = std::max(std::fabs(y - midV), std::fabs(y + 1 - midV));
  const double dx = std::max({std::fabs(first - midU), std::fabs(last + 1 - midU)});
  return dx * dx + dy * dy;
}

void TurnedCopy::place(const TurnedPlacement& p) {
  // An output pixel's centre back through the turn and the stretch, as RasterTransform places it.
  const double sourceW = double(sourceWidth_ - 2), sourceH = double(sourceHeight_ - 2);
  const double radians = double(p.degrees) * std::numbers::pi / 180;
  const double c = std::cos(radians), s = std::sin(radians);
  // Source pixels per output unit: 50 drawn 100 wide gives 0.5. A flip walks the source backwards.
  const double uPerLocal = (p.flipX ? -1 : 1) * sourceW / double(p.width);
  const double vPerLocal = (p.flipY ? -1 : 1) * sourceH / double(p.height);
  const double centreX = double(p.x) + double(p.width) / 2 - p.pivot.x;
  const double centreY = double(p.y) + double(p.height) / 2 - p.pivot.y;
  // The turn is undone here, so the signs are those of the inverse rotation. At 90 degrees a step
  // right leaves u alone and moves only v.
  uPerX_ = uPerLocal * c, uPerY_ = uPerLocal * s;
  vPerX_ = -vPerLocal * s, vPerY_ = vPerLocal * c;
  // At the output's origin; a sample's left neighbour is its place less half a pixel, and the
  // border puts the part's first pixel at 1.
  u0_ = sourceW / 2 + uPerLocal * (-p.pivot.x * c - p.pivot.y * s - centreX) + 0.5;
  v0_ = sourceH / 2 + vPerLocal * (p.pivot.x * s - p.pivot.y * c - centreY) + 0.5;
}

// The box's columns [from, to) of output row centre `Y` whose samples can fall within the
// reach of the part's centre that holds every pixel it does not leave clear (the empty corners
// of round light rays are not sampled): where the row's line through the source meets that circle.
std::pair<int, int> TurnedCopy::withinReach(double Y) const {
  // Sample places are a neighbour's corner, half a pixel from the centre's.
  const double X = box_.left + 0.5;
  // Where column 0 falls, measured from the part's centre.
  const double pu = u0_ + uPerX_ * X + uPerY_ * Y - double(sourceWidth_) / 2 + 0.5;
  const double pv = v0_ + vPerX_ * X + vPerY_ * Y - double(sourceHeight_) / 2 + 0.5;
  const double radius = reachRadius_ + 1.5;  // a sample's neighbours lie within a pixel of it
  // Column t lies at p + t x step, and its squared distance equals the squared radius where a t² +
  // 2 b t + c = 0. A negative room means the row misses the circle.
  const double a = uPerX_ * uPerX_ + vPerX_ * vPerX_, b = pu * uPerX_ + pv * vPerX_;
  const double c = pu * pu + pv * pv - radius * radius;
  const double room = b * b - a * c;
  if (reachRadius_ <= 0 || a <= 0 || room < 0) return {0, 0};
  const double root = std::sqrt(room);
  // Widened to allow for rounding. With a = 1, b = -10 and c = 75 the roots are 5 and 15, giving
  // columns 4 up to but not including 17 in a box wide enough.
  const int from = int(std::clamp(std::floor((-b - root) / a) - 1, 0.0, double(box_.width)));
  const int to = int(std::clamp(std::ceil((-b + root) / a) + 2, 0.0, double(box_.width)));
  return {from, std::max(from, to)};
}

void TurnedCopy::turnRow(int y, std::uint32_t* out) {
  const double X = box_.left + 0.5, Y = y + 0.5;
  // Each row starts afresh from the doubles, so the rounding of du and dv adds up only along one
  // row.
  Fixed u = Fixed(std::llround((u0_ + uPerX_ * X + uPerY_ * Y) * kOne));
  Fixed v = Fixed(std::llround((v0_ + vPerX_ * X + vPerY_ * Y) * kOne));
  const Fixed du = Fixed(std::llround(uPerX_ * kOne)), dv = Fixed(std::llround(vPerX_ * kOne));
  // A left neighbour from the border's first pixel to the part's last keeps both neighbours inside.
  const auto uLimit = std::uint64_t(sourceWidth_ - 1) << kFractionBits;
  const auto vLimit = std::uint64_t(sourceHeight_ - 1) << kFractionBits;
  const size_t stride = size_t(sourceWidth_);
  const auto [from, to] = withinReach(Y);
  reachedColumns_[size_t(y - box_.top)] = {from, to};
  // pixels_ is reused between turns, and the loop below skips columns, so old pixels have to go
  // first.
  std::memset(out, 0, size_t(box_.width) * 4);
  u += Fixed(from) * du, v += Fixed(from) * dv;
  for (int x = from; x < to; ++x, u += du, v += dv) {
    // As unsigned, a negative position becomes huge, so one comparison covers both ends. For a
    // source 12 wide the left neighbour is 0 to 10 and the right one at most 11.
    if (std::uint64_t(u) >= uLimit || std::uint64_t(v) >= vLimit) continue;
    const std::uint32_t* top = source_.data() + size_t(v >> kFractionBits) * stride + size_t(u >> kFractionBits);
    const std::uint32_t* bottom = top + stride;
    if ((top[0] | top[1] | bottom[0] | bottom[1]) == 0) continue;
    out[x] = mixed(top, bottom, weightOf(u), weightOf(v));
  }
}

void TurnedCopy::make(const RasterImage& image, const TurnedPlacement& placement, const Box& box,
                      const std::array<int, 4>& order) {
  // The premultiplied source is kept for the next turn of the same picture.
  if (!shows(image, placement) || order_ != order) premultiply(image, placement, order);
  // Set only after shows() has compared the old values.
  image_ = &image;
  imagePixels_ = image.rgba.data();
  order_ = order;
  box_ = box;
  placement_ = placement;
  // Needs the source size that premultiply() left, so it comes after it.
  place(placement);
  pixels_.resize(size_t(box.width) * size_t(box.height));
  reachedColumns_.resize(size_t(box.height));
  for (int y = 0; y < box.height; ++y) turnRow(box.top + y, pixels_.data() + size_t(y) * size_t(box.width));
}

// The window's channel order has to be the one given to make(): pixels_ is already laid out that
// way, and only the alpha position is taken from the window.
void TurnedCopy::blend(const PixelWindow& out) const {
  const int top = std::max(out.top, box_.top), bottom = std::min(out.top + out.height, box_.top + box_.height);
  for (int y = top; y < bottom; ++y) {
    const auto [first, last] = reachedColumns_[size_t(y - box_.top)];
    // Columns outside the reached range are clear, so they are not even looked at. Nothing is
    // drawn when the ranges do not overlap.
    const int left = std::max(out.left, box_.left + first), right = std::min(out.left + out.width, box_.left + last);
    const std::uint32_t* from = pixels_.data() + size_t(y - box_.top) * size_t(box_.width) + size_t(left - box_.left);
    std::uint8_t* onto = out.pixels + size_t(y - out.top) * size_t(out.pitch) + size_t(left - out.left) * 4;
    for (int x = left; x < right; ++x, ++from, onto += 4)
      if (*from != 0) over(*from, onto, out.order[3]);
  }
}

// Swapping with empty vectors gives the memory back, which clear() need not do. With image_ null,
// shows() matches no picture, so the next make() premultiplies again.
void TurnedCopy::free() {
  image_ = nullptr;
  imagePixels_ = nullptr;
  std::vector<std::uint32_t>().swap(source_);
  std::vector<std::uint32_t>().swap(pixels_);
  std::vector<std::pair<int, int>>().swap(reachedColumns_);
}

}  // namespace engine
