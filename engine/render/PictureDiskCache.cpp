#include "engine/render/PictureDiskCache.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/resources/CheckedCacheFile.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Far above any picture the game draws (a 4K-wide room), far below what could hurt.
constexpr int kLargestSide = 8192;
constexpr size_t kMostPictureBytes = size_t(kLargestSide) * kLargestSide * 4 + 64;
constexpr size_t kMostBoundsBytes = 4u << 20;
// A picture's file holds its pixels first and what they are after them (width, height, bounds,
// scale), so a read hands its buffer to the picture whole.
constexpr size_t kTailBytes = 2 * sizeof(std::int32_t) + 5 * sizeof(float);

// Pictures drawn by another librsvg or cairo may differ: their files are not ours.
std::string keyOf(std::uint64_t source, std::string_view element, std::string_view what) {
  std::string key = "pictures 1, " PC_PICTURE_LIBRARIES ", source ";
  key += std::to_string(source);
  key += ", ";
  key += what;
  key += ", element ";
  key += element;
  return key;
}

void put(Bytes& out, const void* value, size_t size) {
  const size_t at = out.size();
  out.resize(at + size);
  if (size > 0) std::memcpy(out.data() + at, value, size);
}

template <class T>
void put(Bytes& out, T value) {
  put(out, &value, sizeof value);
}

// Reads the stored contents front to back; every read past the end fails the whole read.
class Reader {
public:
  explicit Reader(const Bytes& bytes) : bytes_(bytes) {}
  template <class T>
  bool get(T& value) {
    if (bytes_.size() - at_ < sizeof value) return false;
    std::memcpy(&value, bytes_.data() + at_, sizeof value);
    at_ += sizeof value;
    return true;
  }
  bool get(std::string& text, size_t length) {
    if (bytes_.size() - at_ < length) return false;
    text.assign(reinterpret_cast<const char*>(bytes_.data() + at_), length);
    at_ += length;
    return true;
  }
  bool atEnd() const { return at_ == bytes_.size(); }

private:
  const Bytes& bytes_;
  size_t at_ = 0;
};

bool getRect(Reader& in, Rect& r) {
  return in.get(r.x) && in.get(r.y) && in.get(r.width) && in.get(r.height) && std::isfinite(r.x) &&
         std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}
void putRect(Bytes& out, const Rect& r) {
  put(out, r.x);
  put(out, r.y);
  put(out, r.width);
  put(out, r.height);
}
}  // namespace

PictureDiskCache::PictureDiskCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::optional<std::filesystem::path> PictureDiskCache::userFolder(std::string_view product) {
  const char* cacheHome = std::getenv("XDG_CACHE_HOME");
  // The XDG rules say to ignore a relative cache home.
  if (cacheHome && std::filesystem::path(cacheHome).is_absolute())
    return std::filesystem::path(cacheHome) / product / "pictures";
  const char* home = std::getenv("HOME");
  if (!home || !std::filesystem::path(home).is_absolute()) return std::nullopt;
  return std::filesystem::path(home) / ".cache" / product / "pictures";
}

std::shared_ptr<RasterImage> PictureDiskCache::load(std::uint64_t source, std::string_view element,
                                                    int scaleKey) const {
  auto stored = CheckedCacheFile::read(folder_, keyOf(source, element, "scale " + std::to_string(scaleKey)),
                                       ".pixels", kMostPictureBytes);
  if (!stored || stored->size() < kTailBytes) return nullptr;
  const size_t pixelBytes = stored->size() - kTailBytes;
  Bytes tailBytes(stored->begin() + std::ptrdiff_t(pixelBytes), stored->end());
  Reader in(tailBytes);
  auto image = std::make_shared<RasterImage>();
  std::int32_t width = 0, height = 0;
  if (!in.get(width) || !in.get(height) || !getRect(in, image->bounds) || !in.get(image->scale) ||
      !(image->scale > 0) || width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide ||
      pixelBytes != size_t(width) * size_t(height) * 4)
    return nullptr;
  image->width = width;
  image->height = height;
  stored->resize(pixelBytes);
  image->rgba = std::move(*stored);
  return image;
}

void PictureDiskCache::store(std::uint64_t source, std::string_view element, int scaleKey,
                             const RasterImage& image) const {
  Bytes out;
  out.reserve(image.rgba.size() + kTailBytes);
  put(out, image.rgba.data(), image.rgba.size());
  put(out, std::int32_t(image.width));
  put(out, std::int32_t(image.height));
  putRect(out, image.bounds);
  put(out, image.scale);
  CheckedCacheFile::write(folder_, keyOf(source, element, "scale " + std::to_string(scaleKey)), ".pixels", out);
}

PictureDiskCache::Bounds PictureDiskCache::loadBounds(std::uint64_t source) const {
  const auto stored = CheckedCacheFile::read(folder_, keyOf(source, "", "bounds"), ".bounds", kMostBoundsBytes);
  if (!stored) return {};
  Bounds bounds;
  Reader in(*stored);
  std::uint32_t count = 0;
  if (!in.get(count)) return {};
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t length = 0;
    std::string element;
    Rect r;
    if (!in.get(length) || !in.get(element, length) || !getRect(in, r)) return {};
    bounds.emplace(std::move(element), r);
  }
  return in.atEnd() ? bounds : Bounds{};
}

void PictureDiskCache::storeBounds(std::uint64_t source, const Bounds& bounds) const {
  Bytes out;
  put(out, std::uint32_t(bounds.size()));
  for (const auto& [element, rect] : bounds) {
    put(out, std::uint32_t(element.size()));
    put(out, element.data(), element.size());
    putRect(out, rect);
  }
  CheckedCacheFile::write(folder_, keyOf(source, "", "bounds"), ".bounds", out);
}

}  // namespace engine
