#include "engine/backend/sdl/SdlLayerAbove.h"

#include <algorithm>

#include "engine/backend/sdl/SdlPainter.h"

namespace engine {
namespace {
constexpr Uint8 kDark = 0, kLight = 255;
// The moves over white are read back this many pixels at a time (128 KB, kept).
constexpr size_t kBandPixels = 32 * 1024;
// The layer's texture grows in steps, so that bounds a little larger need no new one.
constexpr int kTextureStep = 64;
// A scene starts with room for a layer an eighth of the output high (a HUD's band).
constexpr int kBandsOfAScene = 8;
// Room for the moves of a HUD, so that its first layer grows no list.
constexpr size_t kMovesKept = 32;

long pixelsOf(const SDL_Rect& r) { return long(r.w) * long(r.h); }

int steps(int pixels) { return (pixels + kTextureStep - 1) / kTextureStep * kTextureStep; }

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

// Read back in the output's own format where its bytes lie as ARGB8888's do (the alpha byte
// unused): a plain copy, where a conversion would allocate.
Uint32 readFormatOf(SDL_Renderer* renderer) {
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
  return format == SDL_PIXELFORMAT_RGB888 ? format : Uint32(SDL_PIXELFORMAT_ARGB8888);
}
}  // namespace

SdlLayerAbove::SdlLayerAbove(SDL_Renderer* renderer, const SdlPainter& painter)
    : renderer_(renderer), painter_(painter), readFormat_(readFormatOf(renderer)) {
  band_.reserve(kBandPixels);
  moves_.reserve(kMovesKept);
}

SdlLayerAbove::~SdlLayerAbove() { free(); }

void SdlLayerAbove::free() {
  drop();
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  width_ = height_ = 0;
}

bool SdlLayerAbove::fit(int width, int height) {
  if (texture_ && width <= width_ && height <= height_) return true;
  return remake(std::max(width_, steps(width)), std::max(height_, steps(height)));
}

bool SdlLayerAbove::remake(int width, int height) {
  if (texture_) SDL_DestroyTexture(texture_);
  width_ = height_ = 0;
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!texture_) return false;
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  width_ = width;
  height_ = height;
  return true;
}

void SdlLayerAbove::startScene(int width, int height) {
  drop();
  const int w = steps(width), h = steps(height / kBandsOfAScene);
  if (width <= 0 || height <= 0 || (texture_ && width_ == w && height_ == h)) return;
  remake(w, h);
}

// Within the bounds only: the clip is the bounds while the layer is made.
void SdlLayerAbove::drawMoves(Uint8 ground) const {
  const float level = float(ground) / 255;
  painter_.clear({level, level, level, 1});
  for (size_t i = 0; i < moves_.size(); ++i) painter_.execute(moves_[i]);
}

// The output's pixels within `area` of the game's picture. SDL places what it reads from the
// output's top left whatever the viewport: read with none, offset by the bars beside the game.
bool SdlLayerAbove::read(const SDL_Rect& area, void* pixels, int pitch) const {
  SDL_Rect game{};
  SDL_RenderGetViewport(renderer_, &game);
  SDL_RenderSetViewport(renderer_, nullptr);
  const SDL_Rect onOutput{area.x + game.x, area.y + game.y, area.w, area.h};
  const bool ok = SDL_RenderReadPixels(renderer_, &onOutput, readFormat_, pixels, pitch) == 0;
  SDL_RenderSetViewport(renderer_, &game);
  return ok;
}

// `pixels` holds the moves over black; each band of them over white turns them into the layer.
bool SdlLayerAbove::compose(std::uint8_t* pixels, int pitch) {
  drawMoves(kLight);
  const int rows = std::clamp(int(kBandPixels / size_t(bounds_.w)), 1, bounds_.h);
  band_.resize(size_t(bounds_.w) * size_t(rows));
  for (int top = 0; top < bounds_.h; top += rows) {
    const SDL_Rect band{bounds_.x, bounds_.y + top, bounds_.w, std::min(rows, bounds_.h - top)};
    if (!read(band, band_.data(), bounds_.w * 4)) return false;
    for (int y = 0; y < band.h; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(pixels + size_t(top + y) * size_t(pitch));
      const std::uint32_t* light = band_.data() + size_t(y) * size_t(bounds_.w);
      for (int x = 0; x < bounds_.w; ++x) row[x] = fromGrounds(row[x], light[x]);
    }
  }
  return true;
}

bool SdlLayerAbove::make(const SdlDrawList& frame, size_t count, int width, int height) {
  drop();
  touched_ = {};
  if (count == 0 || count > frame.size()) return false;
  bounds_ = {};
  for (size_t i = frame.size() - count; i < frame.size(); ++i) {
    moves_.add(frame[i]);
    const SDL_Rect reach = frame[i].reach(width, height);
    if (bounds_.w <= 0) bounds_ = reach;
    else SDL_UnionRect(&bounds_, &reach, &bounds_);
  }
  const SDL_Rect output{0, 0, width, height}, reached = bounds_;
  if (!SDL_IntersectRect(&reached, &output, &bounds_) || !fit(bounds_.w, bounds_.h)) {
    drop();
    return false;
  }
  const SDL_Rect inTexture{0, 0, bounds_.w, bounds_.h};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, &inTexture, &pixels, &pitch) != 0) {
    drop();
    return false;
  }
  touched_ = bounds_;
  SDL_RenderSetClipRect(renderer_, &bounds_);
  drawMoves(kDark);
  auto* dark = static_cast<std::uint8_t*>(pixels);
  const bool made = read(bounds_, dark, pitch) && compose(dark, pitch);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_UnlockTexture(texture_);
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
  if (length() == 0 || !SDL_IntersectRect(&area, &bounds_, &both)) return;
  const SDL_Rect from{both.x - bounds_.x, both.y - bounds_.y, both.w, both.h};
  SDL_RenderCopy(renderer_, texture_, &from, &both);
}

}  // namespace engine
