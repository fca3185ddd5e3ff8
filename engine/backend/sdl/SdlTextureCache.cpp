#include "engine/backend/sdl/SdlTextureCache.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/RasterImage.h"
#include "engine/render/SvgRasterizer.h"

namespace engine {
namespace {
bool fullyOpaque(const RasterImage& image) {
  for (size_t i = 3; i < image.rgba.size(); i += 4)
    if (image.rgba[i] != 255) return false;
  return true;
}

bool takes(const SDL_RendererInfo& info, Uint32 format) {
  for (Uint32 i = 0; i < info.num_texture_formats; ++i)
    if (info.texture_formats[i] == format) return true;
  return false;
}

// A 32-bit format with alpha that the renderer takes, its favourite first.
Uint32 preferredFormat(const SDL_RendererInfo& info) {
  for (Uint32 i = 0; i < info.num_texture_formats; ++i)
    if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i]) && SDL_BITSPERPIXEL(info.texture_formats[i]) == 32)
      return info.texture_formats[i];
  return SDL_PIXELFORMAT_ARGB8888;
}

// The window's own four-byte format when it has no alpha and the renderer takes it, else the
// preferred one. Bytes, not bits: the usual window format, RGB888, is 24 bits in four bytes.
Uint32 alphalessOutputFormat(SDL_Renderer* renderer, const SDL_RendererInfo& info) {
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
  return SDL_BYTESPERPIXEL(format) == 4 && !SDL_ISPIXELFORMAT_ALPHA(format) && takes(info, format)
             ? format
             : preferredFormat(info);
}

SDL_RendererInfo infoOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  return info;
}
}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, size_t keptBytes)
    : renderer_(renderer), keptBytes_(keptBytes) {
  const SDL_RendererInfo info = infoOf(renderer);
  format_ = preferredFormat(info);
  fadeFormat_ = alphalessOutputFormat(renderer, info);
}

const SdlPicture& SdlTextureCache::get(const RasterImage& image, bool toFade, bool keepPixels) {
  static const SdlPicture kNone;
  auto it = pictures_.find(&image);
  if (lookOnly_) {
    if (it != pictures_.end()) it->second.lastUsed = frame_;
    return kNone;
  }
  if (it == pictures_.end()) {
    Entry entry;
    entry.picture = upload(image, toFade, keepPixels, entry.remakableBytes);
    remakableBytes_ += entry.remakableBytes;
    it = pictures_.emplace(&image, entry).first;
  }
  it->second.lastUsed = frame_;
  return it->second.picture;
}

SdlPicture SdlTextureCache::upload(const RasterImage& given, bool toFade, bool keepPixels, size_t& remakableBytes) {
  // Its pixels may have gone with an earlier upload (to a renderer since replaced).
  SvgRasterizer& rasterizer = SvgRasterizer::shared();
  const RasterImage& image = rasterizer.pixels(given);
  const bool opaque = fullyOpaque(image);
  const Uint32 format = opaque && toFade ? fadeFormat_ : format_;
  SdlPicture picture{SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height),
                     image.width, image.height, opaque, &image};
  picture.serial = nextSdlPictureSerial();
  if (!picture.texture || !convertInto(picture.texture, image, format)) {
    Log::warning("SdlTextureCache: cannot upload a " + std::to_string(image.width) + "x" +
                 std::to_string(image.height) + " picture: " + SDL_GetError());
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    return {};
  }
  SDL_SetTextureBlendMode(picture.texture, picture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // The texture holds the pixels now; a picture drawn turned or stretched asks for them again.
  if (!keepPixels && rasterizer.dropPixels(image)) remakableBytes = size_t(image.width) * size_t(image.height) * 4;
  return picture;
}

// Band by band through a small buffer: a whole-screen picture converted at once would hold a
// second copy of its pixels, the largest single block of the game's memory.
bool SdlTextureCache::convertInto(SDL_Texture* texture, const RasterImage& image, Uint32 format) {
  constexpr size_t kBandBytes = size_t(256) << 10;
  const int pitch = image.width * 4;
  const int rows = std::max(1, int(kBandBytes / size_t(std::max(pitch, 1))));
  converted_.resize(size_t(pitch) * size_t(std::min(rows, image.height)));
  for (int y = 0; y < image.height; y += rows) {
    const SDL_Rect band{0, y, image.width, std::min(rows, image.height - y)};
    if (SDL_ConvertPixels(band.w, band.h, SDL_PIXELFORMAT_RGBA32, image.rgba.data() + size_t(y) * size_t(pitch),
                          pitch, format, converted_.data(), pitch) != 0 ||
        SDL_UpdateTexture(texture, &band, converted_.data(), pitch) != 0)
      return false;
  }
  return true;
}

void SdlTextureCache::release(const RasterImage& image) {
  if (auto it = pictures_.find(&image); it != pictures_.end()) drop(it);
}

bool SdlTextureCache::beginFrame() {
  ++frame_;
  if (frame_ % 60 != 0 || remakableBytes_ <= keptBytes_) return false;
  const size_t before = remakableBytes_;
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    if (it->second.remakableBytes == 0 || frame_ - it->second.lastUsed <= kUnusedFrames) {
      ++it;
      continue;
    }
    // The rasteriser still holds the picture (it is cleared with this cache); pixels it made
    // again for a turned or stretched copy go too.
    SvgRasterizer::shared().dropPixels(*it->first);
    drop(it++);
  }
  return remakableBytes_ < before;
}

bool SdlTextureCache::releaseUnasked() {
  SvgRasterizer& rasterizer = SvgRasterizer::shared();
  const size_t before = pictures_.size();
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    // Pixels kept or made again (for a picture drawn turned) go with the upload; a picture only
    // its owner could make again stays.
    if (it->second.lastUsed == frame_ || !rasterizer.dropPixels(*it->first)) {
      ++it;
      continue;
    }
    drop(it++);
  }
  return pictures_.size() < before;
}

void SdlTextureCache::drop(std::unordered_map<const RasterImage*, Entry>::iterator it) {
  if (it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
  remakableBytes_ -= it->second.remakableBytes;
  pictures_.erase(it);
}

void SdlTextureCache::clear() {
  while (!pictures_.empty()) drop(pictures_.begin());
}

}  // namespace engine
