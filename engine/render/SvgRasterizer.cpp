#include "engine/render/SvgRasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Printable.h"
#include "engine/render/CairoPixels.h"
#include "engine/resources/ContentHash.h"
#include "engine/resources/RegularFile.h"

namespace engine {
namespace {

using Surface = CairoPixels::Surface;
using Context = CairoPixels::Context;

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

// The id as librsvg looks elements up.
std::string elementId(std::string_view element) {
  std::string id(1, '#');
  id += element;
  return id;
}

std::string takeMessage(GError* error) {
  std::string message = error ? error->message : "unknown error";
  if (error) g_error_free(error);
  return message;
}

bool isPng(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext == ".png";
}

// Whole pixels covering the rectangle at the scale.
struct PixelBox {
  int x0, y0, x1, y1;
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
};

// Far above the largest picture the game ships.
constexpr size_t kMostSourceBytes = 64u << 20;

PixelBox pixelBox(const Rect& r, float scale) {
  return {int(std::floor(r.x * scale)), int(std::floor(r.y * scale)), int(std::ceil(r.xMax() * scale)),
          int(std::ceil(r.yMax() * scale))};
}
}  // namespace

// One parsed picture file: an SVG handle or a decoded PNG.
class SvgRasterizer::Document {
public:
  static std::unique_ptr<Document> open(const std::filesystem::path& file) {
    auto doc = std::unique_ptr<Document>(new Document);
    if (isPng(file)) {
      doc->png_.reset(cairo_image_surface_create_from_png(file.c_str()));
      if (cairo_surface_status(doc->png_.get()) != CAIRO_STATUS_SUCCESS) {
        Log::warning("SvgRasterizer: cannot read PNG " + describe(file, {}) + ": " +
                     cairo_status_to_string(cairo_surface_status(doc->png_.get())));
        return nullptr;
      }
      doc->size_ = {0, 0, float(cairo_image_surface_get_width(doc->png_.get())),
                    float(cairo_image_surface_get_height(doc->png_.get()))};
      return doc;
    }
    GError* error = nullptr;
    doc->svg_ = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!doc->svg_) {
      Log::warning("SvgRasterizer: cannot read SVG " + describe(file, {}) + ": " + takeMessage(error));
      return nullptr;
    }
    if (!doc->readSvgSize()) {
      Log::warning("SvgRasterizer: SVG " + describe(file, {}) + " has no usable size");
      return nullptr;
    }
    return doc;
  }
  ~Document() {
    if (svg_) g_object_unref(svg_);
  }

  const Rect& size() const { return size_; }

  std::optional<Rect> elementBounds(const std::filesystem::path& file, std::string_view element) const {
    if (element.empty()) return size_;
    if (!svg_) {
      Log::warning("SvgRasterizer: " + describe(file, element) + ": a PNG has no elements");
      return std::nullopt;
    }
    const std::string id = elementId(element);
    if (!rsvg_handle_has_sub(svg_, id.c_str())) {
      Log::warning("SvgRasterizer: no element " + describe(file, element));
      return std::nullopt;
    }
    const RsvgRectangle viewport = viewportAt(1);
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(svg_, id.c_str(), &viewport, &ink, &logical, &error)) {
      Log::warning("SvgRasterizer: cannot measure " + describe(file, element) + ": " + takeMessage(error));
      return std::nullopt;
    }
    const Rect reported{float(ink.x), float(ink.y), float(ink.width), float(ink.height)};
    const std::optional<Rect> drawn = drawnExtents(id, viewport);
    const Rect tight = drawn ? reported.intersection(*drawn) : reported;
    return tight.width > 0 && tight.height > 0 ? tight : reported;
  }

  // Draws the element (or everything) with the picture scaled and moved so `box` starts at 0,0.
  bool draw(cairo_t* cr, std::string_view element, float scale, const PixelBox& box) const {
    cairo_translate(cr, -box.x0, -box.y0);
    if (png_) {
      cairo_scale(cr, scale, scale);
      cairo_set_source_surface(cr, png_.get(), 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
      return true;
    }
    const RsvgRectangle viewport = viewportAt(scale);
    GError* error = nullptr;
    const bool ok = element.empty()
                        ? rsvg_handle_render_document(svg_, cr, &viewport, &error)
                        : rsvg_handle_render_layer(svg_, cr, elementId(element).c_str(), &viewport, &error);
    if (!ok) Log::warning("SvgRasterizer: cannot draw element '" + printable(element) + "': " + takeMessage(error));
    return ok;
  }

private:
  Document() = default;

  bool readSvgSize() {
    gdouble w = 0, h = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(svg_, &w, &h) && w > 0 && h > 0) {
      size_ = {0, 0, float(w), float(h)};
      return true;
    }
    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(svg_, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    if (!hasViewBox || viewBox.width <= 0 || viewBox.height <= 0) return false;
    size_ = {0, 0, float(viewBox.width), float(viewBox.height)};
    return true;
  }
  // What the element really paints, recorded rather than rasterised, grown by a unit for the
  // antialiased edge. librsvg's own ink rectangle can be far too large (a stroked path can pull it
  // out to the picture's origin), and every spare pixel would be drawn, turned and blended.
  std::optional<Rect> drawnExtents(const std::string& id, const RsvgRectangle& viewport) const {
    Surface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    Context cr(cairo_create(recording.get()));
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(svg_, cr.get(), id.c_str(), &viewport, &error)) {
      takeMessage(error);
      return std::nullopt;
    }
    double x = 0, y = 0, width = 0, height = 0;
    cairo_recording_surface_ink_extents(recording.get(), &x, &y, &width, &height);
    if (!(width > 0) || !(height > 0)) return std::nullopt;
    constexpr float kEdge = 1;
    return Rect{float(x) - kEdge, float(y) - kEdge, float(width) + 2 * kEdge, float(height) + 2 * kEdge};
  }
  RsvgRectangle viewportAt(float scale) const {
    return {0, 0, double(size_.width) * scale, double(size_.height) * scale};
  }

  RsvgHandle* svg_ = nullptr;
  Surface png_;
  Rect size_;
};

SvgRasterizer::SvgRasterizer() = default;
SvgRasterizer::~SvgRasterizer() = default;

SvgRasterizer& SvgRasterizer::shared() {
  static SvgRasterizer rasterizer;
  return rasterizer;
}

SvgRasterizer::Document* SvgRasterizer::document(const std::filesystem::path& file) {
  const std::string key = file.string();
  auto it = documents_.find(key);
  if (it == documents_.end()) it = documents_.emplace(key, Document::open(file)).first;
  return it->second.get();
}

SvgRasterizer::Source& SvgRasterizer::source(const std::filesystem::path& file) {
  auto it = sources_.find(file.native());
  if (it != sources_.end()) return it->second;
  Source& found = sources_[file.native()];
  std::string ignored;  // an unreadable file is logged when it is parsed
  if (disk_) {
    if (auto bytes = RegularFile::read(file, kMostSourceBytes, ignored)) found.fingerprint = contentHash(*bytes);
  }
  if (found.fingerprint)
    for (auto& [element, rect] : disk_->loadBounds(*found.fingerprint)) found.bounds.emplace(element, rect);
  return found;
}

// Only extents found go to the disk: a missing element is looked for, and logged, on each run.
void SvgRasterizer::rememberBounds(Source& source) const {
  if (!disk_ || !source.fingerprint) return;
  PictureDiskCache::Bounds found;
  for (const auto& [element, rect] : source.bounds)
    if (rect) found.emplace(element, *rect);
  disk_->storeBounds(*source.fingerprint, found);
}

std::optional<Rect> SvgRasterizer::bounds(const std::filesystem::path& file, std::string_view element) {
  Source& known = source(file);
  if (auto it = known.bounds.find(element); it != known.bounds.end()) return it->second;
  const Document* doc = document(file);
  std::optional<Rect> found = doc ? doc->elementBounds(file, element) : std::nullopt;
  known.bounds.emplace(std::string(element), found);
  if (found) rememberBounds(known);
  return found;
}

std::shared_ptr<const RasterImage> SvgRasterizer::rasterize(const std::filesystem::path& file,
                                                            std::string_view element, float scale) {
  if (!(scale > 0) || !std::isfinite(scale)) {
    Log::warning("SvgRasterizer: scale " + std::to_string(scale) + " refused for " + describe(file, element));
    return nullptr;
  }
  const int scaleKey = int(std::lround(scale * 1024));
  const std::tuple<std::string_view, std::string_view, int> seek{file.native(), element, scaleKey};
  if (auto it = images_.find(seek); it != images_.end()) return it->second;
  std::shared_ptr<const RasterImage> image = fromDisk(file, element, scaleKey);
  if (!image) {
    image = render(file, element, scale);
    const Source& known = source(file);
    if (image && disk_ && known.fingerprint) disk_->store(*known.fingerprint, element, scaleKey, *image);
  }
  images_.emplace(ImageKey{file.native(), std::string(element), scaleKey}, image);
  return image;
}

std::shared_ptr<RasterImage> SvgRasterizer::fromDisk(const std::filesystem::path& file, std::string_view element,
                                                     int scaleKey) {
  if (!disk_) return nullptr;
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
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width(), box.height()));
  Context cr(cairo_create(surface.get()));
  if (!document(file)->draw(cr.get(), element, scale, box)) return nullptr;
  auto image = std::make_shared<RasterImage>();
  image->width = box.width();
  image->height = box.height();
  image->rgba = CairoPixels::straightRgba(surface.get());
  image->bounds = {box.x0 / scale, box.y0 / scale, box.width() / scale, box.height() / scale};
  image->scale = scale;
  return image;
}

std::shared_ptr<const RasterImage> SvgRasterizer::rasterize(const std::shared_ptr<const Texture>& texture,
                                                            std::string_view element, float scale) {
  if (!texture) return nullptr;
  if (!texture->file.empty()) return rasterize(texture->file, element, scale);
  auto& entry = generated_[texture.get()];
  if (entry.first != texture) {  // a new texture at an address an old one had
    entry.first = texture;
    entry.second = nullptr;
    const size_t expected = size_t(std::max(texture->width, 0)) * size_t(std::max(texture->height, 0)) * 4;
    if (expected == 0 || texture->pixels.size() != expected) {
      Log::warning("SvgRasterizer: generated texture '" + printable(texture->path) + "' has " +
                   std::to_string(texture->pixels.size()) + " bytes for " + std::to_string(texture->width) + "x" +
                   std::to_string(texture->height));
    } else {
      auto image = std::make_shared<RasterImage>();
      image->width = texture->width;
      image->height = texture->height;
      image->rgba = texture->pixels;
      image->bounds = {0, 0, float(texture->width), float(texture->height)};
      entry.second = std::move(image);
    }
  }
  return entry.second;
}

bool SvgRasterizer::dropPixels(const RasterImage& image) {
  if (dropped_.count(&image)) return true;
  if (image.rgba.empty()) return false;
  Dropped from;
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
  const Dropped from = it->second;
  dropped_.erase(it);
  std::vector<std::uint8_t> rgba;
  if (from.texture) {
    // Still this texture's picture: an address can be handed out again once its picture is gone.
    if (auto made = generated_.find(from.texture); made != generated_.end() && made->second.second.get() == &image)
      rgba = made->second.first->pixels;
  } else if (auto cached = images_.find(from.key); cached != images_.end() && cached->second.get() == &image) {
    const auto& [file, element, scaleKey] = from.key;
    auto again = fromDisk(file, element, scaleKey);
    if (!again) again = render(file, element, image.scale);
    if (again) rgba = std::move(again->rgba);
  }
  auto& target = const_cast<RasterImage&>(image);
  if (rgba.size() == size_t(target.width) * size_t(target.height) * 4) target.rgba = std::move(rgba);
  else Log::warning("SvgRasterizer: a picture's pixels could not be made again");
  return image;
}

void SvgRasterizer::useDiskCache(std::optional<std::filesystem::path> folder) {
  disk_ = folder ? std::make_unique<PictureDiskCache>(std::move(*folder)) : nullptr;
  // Fingerprints are taken only with a disk cache to use them.
  sources_.clear();
}

void SvgRasterizer::reset() {
  clear();
  documents_.clear();
  sources_.clear();
}

void SvgRasterizer::clear() {
  dropped_.clear();
  images_.clear();
  generated_.clear();
  ++generation_;
}

}  // namespace engine
