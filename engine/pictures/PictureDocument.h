#pragma once
#include <librsvg/rsvg.h>

#include <memory>
#include <string>

#include "engine/pictures/CairoPixels.h"
#include "engine/pictures/PictureApi.h"

namespace engine {

// One parsed picture file inside the picture module: an SVG handle or a decoded PNG. Failures
// come back as the reason, for the engine to log.
class PictureDocument {
public:
  static std::unique_ptr<PictureDocument> open(const char* file, std::string& why);
  ~PictureDocument();
  PictureDocument(const PictureDocument&) = delete;
  PictureDocument& operator=(const PictureDocument&) = delete;

  const PcBox& size() const { return size_; }
  // librsvg's ink rectangle of the element (the whole picture when empty) and what its drawing
  // really paints (empty when nothing, or for the whole picture).
  bool elementBounds(const std::string& element, PcBox& ink, PcBox& painted, std::string& why) const;
  // Draws the element (or everything) with the picture scaled and moved so (x0, y0) is at 0,0.
  bool draw(cairo_t* cr, const std::string& element, float scale, int x0, int y0, std::string& why) const;

private:
  PictureDocument() = default;
  bool readSvgSize();
  void setSize(double width, double height);
  PcBox paintedExtents(const std::string& id, const RsvgRectangle& viewport) const;
  RsvgRectangle viewportAt(float scale) const { return {0, 0, size_.width * scale, size_.height * scale}; }

  RsvgHandle* svg_ = nullptr;
  CairoPixels::Surface png_;
  PcBox size_{};
};

}  // namespace engine
