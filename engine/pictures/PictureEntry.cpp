// The picture module's table of calls: everything that needs librsvg or cairo, behind plain C.
#include <cstring>
#include <string>

#include "engine/pictures/CairoPixels.h"
#include "engine/pictures/PictureApi.h"
#include "engine/pictures/PictureDocument.h"

// Gives the opaque C handle its contents. open allocates it and close deletes it, which also
// releases the parsed file.
struct PcPicture {
  std::unique_ptr<engine::PictureDocument> document;
};

namespace {

using engine::CairoPixels;

// Returns 0 so that callers can pass it straight on as their own failure result. A null why is
// accepted. Longer texts are cut to 511 characters, and the last byte is set by hand because
// strncpy adds no terminator when the text fills its limit.
int fail(PcMessage* why, const std::string& text) {
  if (why) {
    std::strncpy(why->text, text.c_str(), sizeof why->text - 1);
    why->text[sizeof why->text - 1] = '\0';
  }
  return 0;
}

// The caller owns the returned handle until it calls close. size is written only on success.
PcPicture* open(const char* file, PcBox* size, PcMessage* why) {
  std::string reason;
  auto document = engine::PictureDocument::open(file, reason);
  if (!document) {
    fail(why, reason);
    return nullptr;
  }
  *size = document->size();
  return new PcPicture{std::move(document)};
}

void close(PcPicture* picture) { delete picture; }

int bounds(const PcPicture* picture, const char* element, PcBox* ink, PcBox* painted, PcMessage* why) {
  std::string reason;
  return picture->document->elementBounds(element, *ink, *painted, reason) ? 1 : fail(why, reason);
}

int draw(const PcPicture* picture, const char* element, float scale, int x0, int y0, int width, int height,
         std::uint8_t* rgba, PcMessage* why) {
  CairoPixels::Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  // Cairo reports a refused size or lack of memory through the surface's status, not through a
  // null pointer.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    return fail(why, std::string("no surface: ") + cairo_status_to_string(cairo_surface_status(surface.get())));
  std::string reason;
  {
    // The inner block destroys the context before the pixels are read back.
    CairoPixels::Context cr(cairo_create(surface.get()));
    if (!picture->document->draw(cr.get(), element, scale, x0, y0, reason)) return fail(why, reason);
  }
  CairoPixels::straightRgba(surface.get(), rgba);
  return 1;
}

int writePng(const char* file, int width, int height, const std::uint8_t* rgba, PcMessage* why) {
  // The casts come before the multiplication, so the byte count is worked out in size_t and not in
  // int.
  const auto surface = CairoPixels::premultiplied(width, height, {rgba, size_t(width) * size_t(height) * 4});
  const cairo_status_t status = cairo_surface_write_to_png(surface.get(), file);
  return status == CAIRO_STATUS_SUCCESS ? 1 : fail(why, cairo_status_to_string(status));
}

// Filled by position, so the order must follow the fields of PcPictureApi.
constexpr PcPictureApi kApi{kPcPictureApiVersion, &open, &close, &bounds, &draw, &writePng};

}  // namespace

// The table has static storage, so the pointer stays valid while the module is loaded. C linkage
// keeps the name equal to kPcPictureApiSymbol, and the visibility attribute exports it even in a
// build that hides symbols by default.
extern "C" __attribute__((visibility("default"))) const PcPictureApi* pc_picture_api() { return &kApi; }
