#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/RasterImage.h"
#include "engine/resources/Texture.h"
#include "engine/ui/Rect.h"

namespace engine {

// What a renderer shows: a texture, or one element (an SVG group by id) of it, with the part
// of the texture that element covers. The pixels come from the shared rasteriser and are kept
// here until it is cleared, so a frame asks no cache and builds no key.
class Picture {
public:
  // World sprites are drawn at this many picture pixels per world unit.
  static constexpr float kPixelsPerUnit = 100;

  Picture() = default;
  // "Textures/food/apple", or "pet/pet#head" for one element. Empty (and logged) when the
  // texture or the element is missing.
  static Picture load(std::string_view name);
  static Picture of(std::shared_ptr<const Texture> texture, std::string element = {});

  bool empty() const { return !texture_; }
  const std::shared_ptr<const Texture>& texture() const { return texture_; }
  const std::string& element() const { return element_; }
  // Where the picture sits in its texture, in texture pixels with y down.
  const Rect& frame() const { return frame_; }
  // The frame in world units.
  Vec2 naturalSize() const { return {frame_.width / kPixelsPerUnit, frame_.height / kPixelsPerUnit}; }

  // The pixels at this scale (image pixels per picture pixel); null when it cannot be drawn.
  const RasterImage* raster(float scale) const;

  // While one is alive, raster() makes nothing: it gives only pixels it already has for the
  // rasteriser's present pictures, else none. A renderer looks this way which of the pictures
  // it holds a frame would draw, before it makes any.
  class OnlyMade {
  public:
    OnlyMade();
    ~OnlyMade();
    OnlyMade(const OnlyMade&) = delete;
    OnlyMade& operator=(const OnlyMade&) = delete;
  };

private:
  std::shared_ptr<const Texture> texture_;
  std::string element_;
  Rect frame_;
  mutable std::shared_ptr<const RasterImage> raster_;
  mutable std::uint64_t rasterGeneration_ = 0;
  mutable float rasterScale_ = 0;
};

}  // namespace engine
