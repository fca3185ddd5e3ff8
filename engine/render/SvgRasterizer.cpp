/*
 * Answers each request for pixels from the cheapest source that has them: the map in memory, then
 * pictures read ahead or kept on disk, and last a parse and a drawing through the picture module.
 * Extents take a similar path through a per-file record, which also holds the fingerprint the disk
 * cache is keyed by. Dropped pixels are tracked by the address of their image, so that record has
 * to be emptied together with the image maps. useDiskCache() comes before readAheadFirstPictures()
 * and keepFirstPictures(), which do nothing without a disk cache.
 */
#include "engine/render/SvgRasterizer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Printable.h"
#include "engine/render/PictureModule.h"
#include "engine/resources/ContentHash.h"
#include "engine/resources/RegularFile.h"

namespace engine {
namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) about a short literal + a string.
std::string describe(const std::filesystem::path& file, std::string_view element) {
  std::string text(1, '\'');
  text += printable(file.string());
  if (!element.empty()) {
    text += '#';
    text += printable(element);
  }
  text += '\'';
  return text;
}

// Whole pixels covering the rectangle at the scale.
struct PixelBox {
  int x0, y0, x1, y1;
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
};

// Far above the largest picture the game ships.
constexpr size_t kMostSourceBytes = 64u << 20;

// Near edges round down and far edges up, so a partly covered pixel still counts: x from 0.3 to
// 2.1 at scale 2 is 0.6 to 4.2, which gives x0 = 0, x1 = 5 and a width of 5.
PixelBox pixelBox(const Rect& r, float scale) {
  return {int(std::floor(r.x * scale)), int(std::floor(r.y * scale)), int(std::ceil(r.xMax() * scale)),
          int(std::ceil(r.yMax() * scale))};
}
}  // namespace

// One parsed picture file, held by the picture module.
class SvgRasterizer::Document {
public:
  static std::unique_ptr<Document> open(const std::filesystem::path& file) {
    const PcPictureApi* api = PictureModule::api();
    if (!api) return nullptr;  // said once, by the loader
    PcBox size{};
    PcMessage why{};
    PcPicture* picture = api->open(file.c_str(), &size, &why);
    if (!picture) {
      Log::warning("SvgRasterizer: " + describe(file, {}) + ": " + why.text);
      return nullptr;
    }
    // The constructor is private, so make_unique could not reach it. From here the Document owns
    // the picture and closes it.
    return std::unique_ptr<Document>(new Document(*api, picture, {0, 0, float(size.width), float(size.height)}));
  }
  ~Document() { api_.close(picture_); }
  // A copy would close the same picture twice.
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  std::optional<Rect> elementBounds(const std::filesystem::path& file, std::string_view element) const {
    // The whole document needs no measuring: its size came with open().
    if (element.empty()) return size_;
    PcBox ink{}, painted{};
    PcMessage why{};
    // The module takes a C string and a view need not end in a zero byte, hence the copy.
    if (!api_.bounds(picture_, std::string(element).c_str(), &ink, &painted, &why)) {
      Log::warning("SvgRasterizer: " + describe(file, element) + ": " + why.text);
      return std::nullopt;
    }
    const Rect reported{float(ink.x), float(ink.y), float(ink.width), float(ink.height)};
    // Written as "not greater than zero" so that a NaN size also falls back to the reported
    // extent.
    if (!(painted.width > 0) || !(painted.height > 0)) return reported;
    // Grown by a unit for the antialiased edge. What is really painted keeps the picture tight:
    // every spare pixel would be drawn, turned and blended.
    constexpr float kEdge = 1;
    const Rect drawn{float(painted.x) - kEdge, float(painted.y) - kEdge, float(painted.width) + 2 * kEdge,
                     float(painted.height) + 2 * kEdge};
    // An element reported from 0 to 100 but painted from 20 to 60 becomes 19 to 61. If the two do
    // not overlap, the reported extent stands.
    const Rect tight = reported.intersection(drawn);
    return tight.width > 0 && tight.height > 0 ? tight : reported;
  }

  // The element (or everything) scaled, with `box` starting at 0,0, into `rgba`.
  bool draw(const std::filesystem::path& file, std::string_view element, float scale, const PixelBox& box,
            std::vector<std::uint8_t>& rgba) const {
    // Four bytes a pixel, multiplied as size_t so that a large box does not overflow int. render()
    // has already turned away boxes without width or height.
    rgba.resize(size_t(box.width()) * size_t(box.height()) * 4);
    PcMessage why{};
    if (api_.draw(picture_, std::string(element).c_str(), scale, box.x0, box.y0, box.width(), box.height(),
                  rgba.data(), &why))
      return true;
    Log::warning("SvgRasterizer: " + describe(file, element) + ": " + why.text);
    return false;
  }

private:
  Document(const PcPictureApi& api, PcPicture* picture, Rect size) : api_(api), picture_(picture), size_(size) {}

  // Held by reference, so the function table has to outlive every document.
  const PcPictureApi& api_;
  PcPicture* picture_;
  Rect size_;
};

// Defined here because Document is complete only in this file, and destroying the map of
// unique_ptrs needs the whole type.
SvgRasterizer::SvgRasterizer() = default;
SvgRasterizer::~SvgRasterizer() = default;

SvgRasterizer& SvgRasterizer::shared() {
  static SvgRasterizer rasterizer;
  return rasterizer;
}

SvgRasterizer::Document* SvgRasterizer::document(const std::filesystem::path& file) {
  const std::string key = file.string();
  auto it = documents_.find(key);
  // A failed open is stored as null, so the file is not tried again until reset().
  if (it == documents_.end()) it = documents_.emplace(key, Document::open(file)).first;
  return it->second.get();
}

// The reference stays good while other files are added, since a std::map does not move its
// entries; clearing sources_ ends it.
SvgRasterizer::Source& SvgRasterizer::source(const std::filesystem::path& file) {
  auto it = sources_.find(file.native());
  if (it != sources_.end()) return it->second;
  // The entry exists before anything is read, so an unreadable file keeps an empty record and is
  // not read again at each request.
  Source& found = sources_[file.native()];
  // What the read-ahead already knows spares reading and hashing the whole file here.
  if (const auto* ahead = readAhead_.source(file.native())) {
    found.fingerprint = ahead->fingerprint;
    for (const auto& [element, rect] : ahead->bounds) found.bounds.emplace(element, rect);
    return found;
  }
  std::string ignored;  // an unreadable file is logged when it is parsed
  if (disk_) {
    if (auto bytes = RegularFile::read(file, kMostSourceBytes, ignored)) found.fingerprint = contentHash(*bytes);
  }
  // On this path a fingerprint can only have been set inside the disk_ block above, so disk_ is
  // not null here.
  if (found.fingerprint)
    for (auto& [element, rect] : disk_->loadBounds(*found.fingerprint)) found.bounds.emplace(element, rect);
  return found;
}

// Only extents found go to the disk: a missing element is looked for, and logged, on each run.
void SvgRasterizer::rememberBounds(Source& source) const {
  // The file's whole set of found extents is written each time, not just the newest one.
  if (!disk_ || !source.fingerprint) return;
  PictureDiskCache::Bounds found;
  for (const auto& [element, rect] : source.bounds)
    if (rect) found.emplace(element, *rect);
  disk_->storeBounds(*source.fingerprint, found);
}

std::optional<Rect> SvgRasterizer::bounds(const std::filesystem::path& file, std::string_view element) {
  Source& known = source(file);
  // An entry without a rectangle is a failure already known; it is returned without another
  // attempt or log line.
  if (auto it = known.bounds.find(element); it != known.bounds.end()) return it->second;
  const Document* doc = document(file);
  std::optional<Rect> found = doc ? doc->elementBounds(file, element) : std::nullopt;
  // Stored before rememberBounds(), which collects what it writes from this map.
  known.bounds.emplace(std::string(element), found);
  if (found) rememberBounds(known);
  return found;
}

std::shared_ptr<const RasterImage> SvgRasterizer::rasterize(const std::filesystem::path& file,
                                                            std::string_view element, float scale) {
  // The negated test refuses NaN as well as zero and negative scales; infinity needs its own
  // check.
  if (!(scale > 0) || !std::isfinite(scale)) {
    Log::warning("SvgRasterizer: scale " + std::to_string(scale) + " refused for " + describe(file, element));
    return nullptr;
  }
  // Scale 1.5 becomes 1536. Scales that round to the same key share one image, made at whichever
  // was asked for first.
  const int scaleKey = int(std::lround(scale * 1024));
  // The seek only borrows its strings, which is enough for a lookup; the key stored below owns
  // copies.
  const ImageSeek seek{file.native(), element, scaleKey};
  if (auto it = images_.find(seek); it != images_.end()) return it->second;
  // Reached only when memory has no answer, so repeated requests for a cached picture are not
  // noted again.
  readAhead_.note(file.native(), element, scaleKey);
  std::shared_ptr<const RasterImage> image = fromDisk(file, element, scaleKey);
  if (!image) {
    image = render(file, element, scale);
    const Source& known = source(file);
    // Failures stay off the disk. They are remembered only by the null put into images_ below.
    if (image && disk_ && known.fingerprint) disk_->store(*known.fingerprint, element, scaleKey, *image);
  }
  images_.emplace(ImageKey{file.native(), std::string(element), scaleKey}, image);
  return image;
}

std::shared_ptr<RasterImage> SvgRasterizer::fromDisk(const std::filesystem::path& file, std::string_view element,
                                                     int scaleKey) {
  if (!disk_) return nullptr;
  // Asked before source(), which may have to read and hash the file.
  if (auto ahead = readAhead_.take(file.native(), element, scaleKey)) return ahead;
  const Source& known = source(file);
  return known.fingerprint ? disk_->load(*known.fingerprint, element, scaleKey) : nullptr;
}

std::shared_ptr<RasterImage> SvgRasterizer::render(const std::filesystem::path& file, std::string_view element,
                                                   float scale) {
  const std::optional<Rect> area = bounds(file, element);
  if (!area) return nullptr;
  const PixelBox box = pixelBox(*area, scale);
  if (box.width() <= 0 || box.height() <= 0) {
    Log::warning("SvgRasterizer: " + describe(file, element) + " draws nothing");
    return nullptr;
  }
  // The extent may have come from the disk cache, without the file parsed yet.
  const Document* doc = document(file);
  auto image = std::make_shared<RasterImage>();
  if (!doc || !doc->draw(file, element, scale, box, image->rgba)) return nullptr;
  image->width = box.width();
  image->height = box.height();
  // Taken from the whole-pixel box, not the exact extent, so bounds and pixels cover the same
  // area: 0 to 5 pixels at scale 2 is 2.5 units wide.
  image->bounds = {box.x0 / scale, box.y0 / scale, box.width() / scale, box.height() / scale};
  image->scale = scale;
  return image;
}

std::shared_ptr<const RasterImage> SvgRasterizer::rasterize(const std::shared_ptr<const Texture>& texture,
                                                            std::string_view element, float scale) {
  if (!texture) return nullptr;
  if (!texture->file.empty()) return rasterize(texture->file, element, scale);
  // A first request creates an entry with a null texture, so the comparison below also holds then
  // and the picture gets made.
  auto& entry = generated_[texture.get()];
  if (entry.first != texture) {  // a new texture at an address an old one had
    entry.first = texture;
    entry.second = nullptr;
    // A 16 x 8 texture needs 512 bytes; a negative side counts as zero. On a mismatch the entry
    // keeps its null image, so the warning is not repeated at each request.
    const size_t expected = size_t(std::max(texture->width, 0)) * size_t(std::max(texture->height, 0)) * 4;
    if (expected == 0 || texture->pixels.size() != expected) {
      Log::warning("SvgRasterizer: generated texture '" + printable(texture->path) + "' has " +
                   std::to_string(texture->pixels.size()) + " bytes for " + std::to_string(texture->width) + "x" +
                   std::to_string(texture->height));
    } else {
      auto image = std::make_shared<RasterImage>();
      image->width = texture->width;
      image->height = texture->height;
      // A copy, so dropPixels() can empty the image while the texture still has the bytes pixels()
      // restores it from.
      image->rgba = texture->pixels;
      image->bounds = {0, 0, float(texture->width), float(texture->height)};
      entry.second = std::move(image);
    }
  }
  return entry.second;
}

bool SvgRasterizer::dropPixels(const RasterImage& image) {
  if (dropped_.count(&image)) return true;
  // Empty without a record in dropped_: there is nothing to free and no known way to make it
  // again.
  if (image.rgba.empty()) return false;
  Dropped from;
  // Both maps are keyed by request, not by image, so the origin is found by walking them and
  // comparing addresses.
  const auto cached = std::find_if(images_.begin(), images_.end(), [&](const auto& e) { return e.second.get() == &image; });
  if (cached != images_.end()) {
    from.key = cached->first;
  } else {
    const auto made = std::find_if(generated_.begin(), generated_.end(),
                                   [&](const auto& e) { return e.second.second.get() == &image; });
    if (made == generated_.end()) return false;
    from.texture = made->first;
  }
  dropped_.emplace(&image, std::move(from));
  // Every picture here was made as a non-const RasterImage and handed out as const.
  std::vector<std::uint8_t>().swap(const_cast<RasterImage&>(image).rgba);
  return true;
}

const RasterImage& SvgRasterizer::pixels(const RasterImage& image) {
  const auto it = dropped_.find(&image);
  if (it == dropped_.end()) return image;
  // Copied because the erase below destroys the record.
  const Dropped from = it->second;
  dropped_.erase(it);
  std::vector<std::uint8_t> rgba;
  if (from.texture) {
    // Still this texture's picture: an address can be handed out again once its picture is gone.
    if (auto made = generated_.find(from.texture); made != generated_.end() && made->second.second.get() == &image)
      rgba = made->second.first->pixels;
  } else if (auto cached = images_.find(from.key); cached != images_.end() && cached->second.get() == &image) {
    const auto& [file, element, scaleKey] = from.key;
    // rasterize() would only find the emptied picture in images_, so its two sources are asked
    // directly.
    auto again = fromDisk(file, element, scaleKey);
    if (!again) again = render(file, element, image.scale);
    if (again) rgba = std::move(again->rgba);
  }
  auto& target = const_cast<RasterImage&>(image);
  // Pixels are taken only if they fill the size the picture already has, since its holders rely on
  // that size staying the same.
  if (rgba.size() == size_t(target.width) * size_t(target.height) * 4) target.rgba = std::move(rgba);
  else Log::warning("SvgRasterizer: a picture's pixels could not be made again");
  return image;
}

void SvgRasterizer::useDiskCache(std::optional<std::filesystem::path> folder) {
  // Nothing kept yet (a first run, or a cleared cache): every picture will be drawn.
  std::error_code missing;
  // is_empty() answers false on an error, so a folder that does not exist is caught by the error
  // code. This must run before the path is moved from below.
  if (folder && (std::filesystem::is_empty(*folder, missing) || missing)) PictureModule::loadInBackground();
  disk_ = folder ? std::make_unique<PictureDiskCache>(std::move(*folder)) : nullptr;
  // Fingerprints are taken only with a disk cache to use them.
  sources_.clear();
  readAhead_.clear();
}

void SvgRasterizer::readAheadFirstPictures(const std::filesystem::path& assets) {
  if (disk_) readAhead_.start(*disk_, assets);
}

void SvgRasterizer::keepFirstPictures() {
  if (disk_) readAhead_.keep(*disk_);
}

void SvgRasterizer::reset() {
  clear();
  documents_.clear();
  sources_.clear();
  readAhead_.clear();
}

void SvgRasterizer::clear() {
  // These keys are addresses of images the next lines may free; a later picture at the same
  // address would be taken for a dropped one.
  dropped_.clear();
  images_.clear();
  generated_.clear();
  ++generation_;
}

}  // namespace engine
