/*
 * Reads a PNG through cairo or an SVG through librsvg, then measures or draws it. A document
 * returned by open holds exactly one of png_ and svg_, and the other methods branch on which is
 * set. open also fixes size_, from which the viewports for measuring and drawing are derived, so
 * both agree on where things lie. Failures return null or false with the reason in why.
 */
#include "engine/pictures/PictureDocument.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace engine {
namespace {

using Surface = CairoPixels::Surface;
using Context = CairoPixels::Context;

// The id as librsvg looks elements up.
std::string elementId(const std::string& element) { return "#" + element; }

// Takes over the error: the text is copied before the error is freed, and the caller must not
// touch the pointer again. A null error gives a generic text.
std::string takeMessage(GError* error) {
  std::string message = error ? error->message : "unknown error";
  if (error) g_error_free(error);
  return message;
}

// Goes by the extension alone, in either case, so "A.PNG" counts; any other file is given to
// librsvg.
bool isPng(const char* file) {
  std::string ext = std::filesystem::path(file).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext == ".png";
}

}  // namespace

std::unique_ptr<PictureDocument> PictureDocument::open(const char* file, std::string& why) {
  // The constructor is private, which puts it out of reach of std::make_unique.
  auto doc = std::unique_ptr<PictureDocument>(new PictureDocument);
  if (isPng(file)) {
    // On failure cairo returns a surface in an error state, not null, so the status has to be
    // asked.
    doc->png_.reset(cairo_image_surface_create_from_png(file));
    if (cairo_surface_status(doc->png_.get()) != CAIRO_STATUS_SUCCESS) {
      why = std::string("cannot read PNG: ") + cairo_status_to_string(cairo_surface_status(doc->png_.get()));
      return nullptr;
    }
    doc->setSize(cairo_image_surface_get_width(doc->png_.get()), cairo_image_surface_get_height(doc->png_.get()));
    return doc;
  }
  GError* error = nullptr;
  doc->svg_ = rsvg_handle_new_from_file(file, &error);
  if (!doc->svg_) {
    why = "cannot read SVG: " + takeMessage(error);
    return nullptr;
  }
  // A document without a size is refused because its viewports would be empty.
  if (!doc->readSvgSize()) {
    why = "the SVG has no usable size";
    return nullptr;
  }
  return doc;
}

PictureDocument::~PictureDocument() {
  // svg_ is null for a PNG and after a failed parse; png_ releases itself.
  if (svg_) g_object_unref(svg_);
}

bool PictureDocument::elementBounds(const std::string& element, PcBox& ink, PcBox& painted, std::string& why) const {
  // Cleared first, so every early return leaves an empty box here.
  painted = {};
  if (element.empty()) {
    ink = size_;
    return true;
  }
  if (!svg_) {
    why = "a PNG has no elements";
    return false;
  }
  const std::string id = elementId(element);
  // Asked beforehand so that a wrong id gets its own message, apart from a failed measurement.
  if (!rsvg_handle_has_sub(svg_, id.c_str())) {
    why = "no element of that id";
    return false;
  }
  // At scale 1 the viewport equals the picture's size, so the boxes come out in picture pixels.
  const RsvgRectangle viewport = viewportAt(1);
  RsvgRectangle reported{}, logical{};
  GError* error = nullptr;
  if (!rsvg_handle_get_geometry_for_layer(svg_, id.c_str(), &viewport, &reported, &logical, &error)) {
    why = "cannot measure: " + takeMessage(error);
    return false;
  }
  ink = {reported.x, reported.y, reported.width, reported.height};
  painted = paintedExtents(id, viewport);
  return true;
}

bool PictureDocument::draw(cairo_t* cr, const std::string& element, float scale, int x0, int y0,
                           std::string& why) const {
  // The shift is applied outside the scale, so x0 and y0 count scaled pixels: at scale 2, x0 = 10
  // brings picture x = 5 to 0.
  cairo_translate(cr, -x0, -y0);
  if (png_) {
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, png_.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    return true;
  }
  // An SVG is scaled through its viewport, which librsvg fits the document into, so the context
  // itself is not scaled as it is for a PNG.
  const RsvgRectangle viewport = viewportAt(scale);
  GError* error = nullptr;
  const bool ok = element.empty() ? rsvg_handle_render_document(svg_, cr, &viewport, &error)
                                  : rsvg_handle_render_layer(svg_, cr, elementId(element).c_str(), &viewport, &error);
  if (!ok) why = "cannot draw: " + takeMessage(error);
  return ok;
}

bool PictureDocument::readSvgSize() {
  gdouble w = 0, h = 0;
  // There is no pixel size when the width or height is a percentage, for example; the viewBox then
  // supplies it.
  if (rsvg_handle_get_intrinsic_size_in_pixels(svg_, &w, &h) && w > 0 && h > 0) {
    setSize(w, h);
    return true;
  }
  gboolean hasViewBox = false;
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(svg_, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
  if (!hasViewBox || viewBox.width <= 0 || viewBox.height <= 0) return false;
  setSize(viewBox.width, viewBox.height);
  return true;
}

// Kept at float precision, as the engine keeps sizes: the viewport is drawn from the same numbers.
void PictureDocument::setSize(double width, double height) { size_ = {0, 0, double(float(width)), double(float(height))}; }

// What the element really paints, recorded rather than rasterised (empty when nothing). librsvg's
// own ink rectangle can be far too large: a stroked path can pull it out to the picture's origin.
PcBox PictureDocument::paintedExtents(const std::string& id, const RsvgRectangle& viewport) const {
  // Null extents make the recording unbounded, so paint outside the picture's area is measured
  // too.
  Surface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
  Context cr(cairo_create(recording.get()));
  GError* error = nullptr;
  if (!rsvg_handle_render_layer(svg_, cr.get(), id.c_str(), &viewport, &error)) {
    // Called only to free the error. The caller then gets an empty painted box, and elementBounds
    // still succeeds with the ink rectangle.
    takeMessage(error);
    return {};
  }
  PcBox painted{};
  cairo_recording_surface_ink_extents(recording.get(), &painted.x, &painted.y, &painted.width, &painted.height);
  return painted;
}

}  // namespace engine
