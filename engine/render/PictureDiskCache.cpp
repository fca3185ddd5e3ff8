/*
 * Stores pixels, measured bounds and the list of first-asked pictures as separate checked files in
 * one folder, each found by a text key. Every store function writes its fields in the order in
 * which the matching load reads them back, so the two must change together. Loads check sizes and
 * values before they hand anything on, and answer with null or an empty container when something
 * does not fit, which callers see as nothing kept.
 */
#include "engine/render/PictureDiskCache.h"

#include <cmath>
#include <vector>

#include "engine/resources/ByteReader.h"
#include "engine/resources/ByteWriter.h"
#include "engine/resources/CheckedCacheFile.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Far above any picture the game draws (a 4K-wide room), far below what could hurt.
constexpr int kLargestSide = 8192;
// The 64 spare bytes leave room for the 28-byte tail after the largest pixel block.
constexpr size_t kMostPictureBytes = size_t(kLargestSide) * kLargestSide * 4 + 64;
constexpr size_t kMostBoundsBytes = 4u << 20;
constexpr size_t kMostAskedBytes = 1u << 20;
// A picture's file holds its pixels first and what they are after them (width, height, bounds,
// scale), so a read hands its buffer to the picture whole.
constexpr size_t kTailBytes = 2 * sizeof(std::int32_t) + 5 * sizeof(float);

// Pictures drawn by another librsvg or cairo may differ: their files are not ours.
std::string keyOf(std::uint64_t source, std::string_view element, std::string_view what) {
  // The element comes last, so commas or spaces in its name cannot be mistaken for another field
  // of the key.
  std::string key = "pictures 1, " PC_PICTURE_LIBRARIES ", source ";
  key += std::to_string(source);
  key += ", ";
  key += what;
  key += ", element ";
  key += element;
  return key;
}

bool getRect(ByteReader& in, Rect& r) {
  // NaN and infinity are refused here, so no caller has to handle an extent that cannot be
  // computed with.
  return in.get(r.x) && in.get(r.y) && in.get(r.width) && in.get(r.height) && std::isfinite(r.x) &&
         std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}
void putRect(ByteWriter& out, const Rect& r) {
  out.put(r.x);
  out.put(r.y);
  out.put(r.width);
  out.put(r.height);
}
}  // namespace

PictureDiskCache::PictureDiskCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::shared_ptr<RasterImage> PictureDiskCache::load(std::uint64_t source, std::string_view element,
                                                    int scaleKey) const {
  auto stored = CheckedCacheFile::read(folder_, keyOf(source, element, "scale " + std::to_string(scaleKey)),
                                       ".pixels", kMostPictureBytes);
  // Must come before the subtraction below, which would wrap round to a huge size for a file
  // shorter than the tail.
  if (!stored || stored->size() < kTailBytes) return nullptr;
  const size_t pixelBytes = stored->size() - kTailBytes;
  Bytes tailBytes(stored->begin() + std::ptrdiff_t(pixelBytes), stored->end());
  ByteReader in(tailBytes);
  auto image = std::make_shared<RasterImage>();
  std::int32_t width = 0, height = 0;
  // The sides are checked before they are multiplied, as a negative one would turn into a huge
  // size_t. A 2x3 picture must have exactly 24 pixel bytes, 52 with the tail. Writing !(scale > 0)
  // also refuses NaN, which scale <= 0 would let through.
  if (!in.get(width) || !in.get(height) || !getRect(in, image->bounds) || !in.get(image->scale) ||
      !(image->scale > 0) || width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide ||
      pixelBytes != size_t(width) * size_t(height) * 4)
    return nullptr;
  image->width = width;
  image->height = height;
  // Shrinking cuts off the tail in place, and the same buffer then moves into the image, so the
  // pixels are not copied.
  stored->resize(pixelBytes);
  image->rgba = std::move(*stored);
  return image;
}

void PictureDiskCache::store(std::uint64_t source, std::string_view element, int scaleKey,
                             const RasterImage& image) const {
  Bytes bytes;
  bytes.reserve(image.rgba.size() + kTailBytes);
  ByteWriter out(bytes);
  out.raw(image.rgba.data(), image.rgba.size());
  out.put(std::int32_t(image.width));
  out.put(std::int32_t(image.height));
  putRect(out, image.bounds);
  out.put(image.scale);
  CheckedCacheFile::write(folder_, keyOf(source, element, "scale " + std::to_string(scaleKey)), ".pixels", bytes);
}

PictureDiskCache::Bounds PictureDiskCache::loadBounds(std::uint64_t source) const {
  const auto stored = CheckedCacheFile::read(folder_, keyOf(source, "", "bounds"), ".bounds", kMostBoundsBytes);
  if (!stored) return {};
  Bounds bounds;
  ByteReader in(*stored);
  std::uint32_t count = 0;
  // The second argument is the least one entry can take: a text length and a rectangle.
  if (!in.count(count, sizeof(std::uint32_t) + sizeof(Rect))) return {};
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string element;
    Rect r;
    // One unreadable entry discards the whole map; partial bounds are not returned.
    if (!in.text(element) || !getRect(in, r)) return {};
    bounds.emplace(std::move(element), r);
  }
  return in.atEnd() ? bounds : Bounds{};
}

void PictureDiskCache::storeBounds(std::uint64_t source, const Bounds& bounds) const {
  Bytes bytes;
  ByteWriter out(bytes);
  out.put(std::uint32_t(bounds.size()));
  for (const auto& [element, rect] : bounds) {
    out.text(element);
    putRect(out, rect);
  }
  CheckedCacheFile::write(folder_, keyOf(source, "", "bounds"), ".bounds", bytes);
}

std::vector<PictureDiskCache::Asked> PictureDiskCache::loadFirstAsked() const {
  // The list belongs to no single source, so its key uses source 0 and an empty element, and its
  // own wording keeps it apart from the bounds.
  const auto stored = CheckedCacheFile::read(folder_, keyOf(0, "", "first asked"), ".asked", kMostAskedBytes);
  if (!stored) return {};
  std::vector<Asked> asked;
  ByteReader in(*stored);
  std::uint32_t count = 0;
  if (!in.count(count, 2 * sizeof(std::uint32_t) + sizeof(std::int32_t))) return {};
  asked.resize(count);
  for (Asked& each : asked) {
    std::int32_t scaleKey = 0;
    // Scale keys count 1/1024ths, so 1024 means scale 1, and zero or less could not be drawn.
    if (!in.text(each.file) || !in.text(each.element) || !in.get(scaleKey) || scaleKey <= 0) return {};
    each.scaleKey = scaleKey;
  }
  return in.atEnd() ? asked : std::vector<Asked>{};
}

void PictureDiskCache::storeFirstAsked(const std::vector<Asked>& asked) const {
  Bytes bytes;
  ByteWriter out(bytes);
  out.put(std::uint32_t(asked.size()));
  for (const Asked& each : asked) {
    out.text(each.file);
    out.text(each.element);
    out.put(std::int32_t(each.scaleKey));
  }
  CheckedCacheFile::write(folder_, keyOf(0, "", "first asked"), ".asked", bytes);
}

}  // namespace engine
