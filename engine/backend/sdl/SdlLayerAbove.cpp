#include "engine/backend/sdl/SdlLayerAbove.h"

#include <algorithm>

#include "engine/backend/sdl/SdlPainter.h"

namespace engine {
namespace {
constexpr Uint8 kDark = 0, kLight = 255;

long pixelsOf(const SDL_Rect& r) { return long(r.w) * long(r.h); }

// The straight colour and alpha that, blended over black and over white, give `dark` and `light`.
std::uint32_t fromGrounds(std::uint32_t dark, std::uint32_t light) {
  int coverage = 0;
  int channels[3];
  for (int c = 0; c < 3; ++c) {
    const int d = int(dark >> (16 - 8 * c)) & 0xFF, l = int(light >> (16 - 8 * c)) & 0xFF;
    channels[c] = d;
    coverage += 255 - std::max(0, l - d);
  }
  const int alpha = (coverage + 1) / 3;
  if (alpha == 0) return 0;
  std::uint32_t out = std::uint32_t(alpha) << 24;
  for (int c = 0; c < 3; ++c) {
    const int straight = std::min(255, (channels[c] * 255 + alpha / 2) / alpha);
    out |= std::uint32_t(straight) << (16 - 8 * c);
  }
  return out;
}
}  // namespace

SdlLayerAbove::~SdlLayerAbove() { free(); }

void SdlLayerAbove::free() {
  drop();
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
}

bool SdlLayerAbove::fit(int width, int height) {
  if (texture_ && width_ == width && height_ == height) return true;
  free();
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture_) return false;
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  width_ = width;
  height_ = height;
  return true;
}

void SdlLayerAbove::drawMoves(Uint8 ground) const {
  SDL_SetRenderDrawColor(renderer_, ground, ground, ground, 255);
  SDL_RenderClear(renderer_);
  for (size_t i = 0; i < moves_.size(); ++i) painter_.execute(moves_[i]);
}

bool SdlLayerAbove::readGround(Uint8 ground) {
  std::vector<std::uint32_t>& pixels = ground == kDark ? dark_ : light_;
  pixels.resize(size_t(pixelsOf(bounds_)));
  drawMoves(ground);
  return SDL_RenderReadPixels(renderer_, &bounds_, SDL_PIXELFORMAT_ARGB8888, pixels.data(), bounds_.w * 4) == 0;
}

void SdlLayerAbove::composeFromLight() {
  for (size_t i = 0; i < dark_.size(); ++i) dark_[i] = fromGrounds(dark_[i], light_[i]);
}

bool SdlLayerAbove::make(const SdlDrawList& frame, size_t count, int width, int height) {
  drop();
  if (count == 0 || count > frame.size() || !fit(width, height)) return false;
  bounds_ = {};
  for (size_t i = frame.size() - count; i < frame.size(); ++i) {
    moves_.add(frame[i]);
    const SDL_Rect reach = frame[i].reach(width, height);
    if (bounds_.w <= 0) bounds_ = reach;
    else SDL_UnionRect(&bounds_, &reach, &bounds_);
  }
  if (SDL_SetRenderTarget(renderer_, texture_) != 0) {
    free();
    return false;
  }
  bool made = bounds_.w > 0 && bounds_.h > 0 && readGround(kDark) && readGround(kLight);
  if (made) {
    composeFromLight();
    // Only the bounds are ever blended: what lies outside them is left as it is.
    SDL_RenderFlush(renderer_);
    made = SDL_UpdateTexture(texture_, &bounds_, dark_.data(), bounds_.w * 4) == 0;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  // A screenful each: kept between makings they would double the layer's memory.
  std::vector<std::uint32_t>().swap(dark_);
  std::vector<std::uint32_t>().swap(light_);
  if (!made) drop();
  return made;
}

bool SdlLayerAbove::holds(const SdlDrawList& frame) const {
  const size_t n = moves_.size();
  if (n == 0 || n > frame.size()) return false;
  const size_t first = frame.size() - n;
  for (size_t i = 0; i < n; ++i)
    if (!frame[first + i].sameAs(moves_[i])) return false;
  return true;
}

bool SdlLayerAbove::cheaperThanMoves(const SdlDrawList& frame, size_t first, const std::vector<SDL_Rect>& areas,
                                     int width, int height) {
  SDL_Rect bounds{};
  long moves = 0;
  for (size_t i = first; i < frame.size(); ++i) {
    const SDL_Rect reach = frame[i].reach(width, height);
    if (bounds.w <= 0) bounds = reach;
    else SDL_UnionRect(&bounds, &reach, &bounds);
    for (const SDL_Rect& area : areas) {
      SDL_Rect both{};
      if (SDL_IntersectRect(&area, &reach, &both)) moves += pixelsOf(both);
    }
  }
  long layer = 0;
  for (const SDL_Rect& area : areas) {
    SDL_Rect both{};
    if (SDL_IntersectRect(&area, &bounds, &both)) layer += pixelsOf(both);
  }
  return layer < moves;
}

void SdlLayerAbove::blend(const SDL_Rect& area) const {
  SDL_Rect both{};
  if (length() > 0 && SDL_IntersectRect(&area, &bounds_, &both)) SDL_RenderCopy(renderer_, texture_, &both, &both);
}

}  // namespace engine
