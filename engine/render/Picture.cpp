/*
 * Turns a name or a loaded texture into a Picture, and fetches its pixels when they are asked for.
 * load() splits the name and passes on to of(), which settles the frame; raster() then asks the
 * shared rasteriser and keeps the answer. A flag shared by all pictures can hold raster() to what
 * is already kept.
 */
#include "engine/render/Picture.h"

#include "engine/render/SvgRasterizer.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
bool onlyMade = false;
}  // namespace

Picture::OnlyMade::OnlyMade() { onlyMade = true; }
Picture::OnlyMade::~OnlyMade() { onlyMade = false; }

Picture Picture::load(std::string_view name) {
  // "pet/pet#head" gives path "pet/pet" and element "head"; without a '#', substr takes the whole
  // name.
  const size_t hash = name.find('#');
  const std::string_view path = name.substr(0, hash);
  const std::string_view element = hash == std::string_view::npos ? std::string_view{} : name.substr(hash + 1);
  auto texture = Resources::loadTexture(path);
  if (!texture) return {};
  return of(std::move(texture), std::string(element));
}

Picture Picture::of(std::shared_ptr<const Texture> texture, std::string element) {
  Picture picture;
  if (!texture) return picture;
  if (texture->file.empty() || (element.empty() && texture->width > 0 && texture->height > 0)) {
    picture.frame_ = {0, 0, float(texture->width), float(texture->height)};
  } else if (auto bounds = SvgRasterizer::shared().bounds(texture->file, element)) {
    picture.frame_ = *bounds;
  } else {
    return picture;  // the rasteriser said why
  }
  picture.texture_ = std::move(texture);
  picture.element_ = std::move(element);
  return picture;
}

const RasterImage* Picture::raster(float scale) const {
  if (!texture_) return nullptr;
  SvgRasterizer& rasterizer = SvgRasterizer::shared();
  // A null answer is kept as well, so a failed picture is not tried again until scale or
  // generation changes.
  if (rasterGeneration_ != rasterizer.generation() || rasterScale_ != scale) {
    if (onlyMade) return nullptr;
    raster_ = rasterizer.rasterize(texture_, element_, scale);
    rasterGeneration_ = rasterizer.generation();
    rasterScale_ = scale;
  }
  return raster_.get();
}

}  // namespace engine
