#include "engine/backend/sdl/SdlTurner.h"

#include <algorithm>

#include "engine/backend/sdl/SdlByteOrder.h"
#include "engine/render/TurnedCopy.h"

namespace engine {
namespace {
// The texture grows in steps of this many pixels, so a picture growing a little each frame does
// not make a new one each frame.
constexpr int kGrowth = 128;
// A larger reach is drawn through the texture in bands of rows, so that it stays near 1 MB.
constexpr int kMostTexturePixels = 256 * 1024;
int grown(int wanted, int had) { return wanted <= had ? had : (wanted + kGrowth - 1) / kGrowth * kGrowth; }

// The output pixels the placed rectangle can touch, within the output and its clip.
SDL_Rect reach(SDL_Renderer* renderer, const TurnedPlacement& p, int outputWidth, int outputHeight) {
  const TurnedCopy::Box turned = TurnedCopy::reach(p, outputWidth, outputHeight);
  SDL_Rect box{turned.left, turned.top, turned.width, turned.height};
  SDL_Rect clip;
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_RenderGetClipRect(renderer, &clip);
    if (!SDL_IntersectRect(&box, &clip, &box)) box = {0, 0, 0, 0};
  }
  return box;
}
}  // namespace

SdlTurner::SdlTurner(SDL_Renderer* renderer) : renderer_(renderer), window_(renderer) {}

SdlTurner::~SdlTurner() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool SdlTurner::fit(int width, int height) {
  if (texture_ && width <= width_ && height <= height_) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  width_ = grown(width, width_);
  height_ = grown(height, height_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
  if (!texture_) {
    width_ = height_ = 0;
    return false;
  }
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  SDL_QueryTexture(texture_, &format, nullptr, nullptr, nullptr);
  order_ = byteOrderOf(format);
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  return true;
}

bool SdlTurner::draw(const RasterImage& image, const TurnedPlacement& placement, int outputWidth, int outputHeight) {
  if (image.rgba.size() < size_t(image.width) * size_t(image.height) * 4 || image.rgba.empty()) return false;
  const SDL_Rect box = reach(renderer_, placement, outputWidth, outputHeight);
  if (box.w <= 0 || box.h <= 0) return true;  // nothing of it shows
  if (blendIntoWindow(image, placement, box)) return true;
  return copyThroughTexture(image, placement, box);
}

bool SdlTurner::blendIntoWindow(const RasterImage& image, const TurnedPlacement& placement, SDL_Rect box) {
  PixelWindow out;
  if (!window_.open(box, out)) return false;
  RasterTransform::blendTurned(image, placement, out, row_);
  window_.close();
  return true;
}

bool SdlTurner::copyThroughTexture(const RasterImage& image, const TurnedPlacement& placement, const SDL_Rect& box) {
  const int band = std::clamp(kMostTexturePixels / box.w, 1, box.h);
  if (!fit(box.w, band)) return false;
  for (int top = box.y; top < box.y + box.h; top += band) {
    const int rows = std::min(band, box.y + box.h - top);
    const SDL_Rect inTexture{0, 0, box.w, rows}, onOutput{box.x, top, box.w, rows};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, &inTexture, &pixels, &pitch) != 0) return false;
    RasterTransform::drawTurned(image, placement,
                                {static_cast<std::uint8_t*>(pixels), pitch, box.x, top, box.w, rows, order_});
    SDL_UnlockTexture(texture_);
    SDL_RenderCopy(renderer_, texture_, &inTexture, &onOutput);
  }
  return true;
}

}  // namespace engine
