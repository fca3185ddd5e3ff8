#include "engine/backend/sdl/SdlVariantCache.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/render/RasterTransform.h"
#include "engine/render/SvgRasterizer.h"

namespace engine {
namespace {
// Turn steps in a whole turn for a picture of that size: a step moves its far corners at most a
// pixel, so a copy is never more than half a pixel off the angle asked for (finer steps only
// made more copies of a swinging picture, the pet's tail, that look the same). Whole steps to a
// turn, so that an angle and the same angle a turn on share a key.
int stepsPerTurn(int width, int height) {
  const float radius = 0.5f * std::hypot(float(width), float(height));
  const float radians = std::max(1.f / std::max(radius, 1.f), 1e-4f);
  return int(std::ceil(2 * std::numbers::pi_v<float> / radians));
}

float turnStep(int width, int height) { return 360.f / float(stepsPerTurn(width, height)); }

std::uint32_t packed(Color c) {
  return std::uint32_t(channelByte(c.r)) << 24 | std::uint32_t(channelByte(c.g)) << 16 |
         std::uint32_t(channelByte(c.b)) << 8 | channelByte(c.a);
}

// The straight pixels as drawing them with that tint shows them.
void bake(RasterImage& image, std::uint32_t tint) {
  if (tint == 0xffffffff) return;
  const std::uint32_t factor[4] = {tint >> 24, tint >> 16 & 0xff, tint >> 8 & 0xff, tint & 0xff};
  for (size_t i = 0; i < image.rgba.size(); ++i)
    image.rgba[i] = std::uint8_t((image.rgba[i] * factor[i % 4] + 127) / 255);
}
}  // namespace

size_t SdlVariantCache::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<const void*>()(k.image);
  for (int part : {k.width, k.height, k.turn, int(k.flipX) | int(k.flipY) << 1})
    h = h * 1000003u ^ std::hash<int>()(part);
  return (h * 1000003u ^ std::hash<std::uint32_t>()(k.tint)) * 2 + size_t(k.toFade);
}

SdlVariantCache::Key SdlVariantCache::keyFor(const RasterImage& image, int width, int height, float degrees,
                                             bool flipX, bool flipY, Color tint, bool toFade) {
  const int steps = stepsPerTurn(width, height);
  int turn = int(std::lround(degrees / turnStep(width, height))) % steps;
  if (turn < 0) turn += steps;
  return {&image, width, height, turn, flipX, flipY, packed(tint), toFade};
}

const SdlPicture* SdlVariantCache::find(const Key& key) {
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.picture;
  }
  if (!seenBefore(key)) return nullptr;
  // A copy never pushes out one in use: poses that do not fit (a long busy animation) are drawn
  // directly rather than made and dropped again and again, an allocation each time.
  if (bytes_ + bytesOf(key) > kBudgetBytes) return nullptr;
  return make(key);
}

bool SdlVariantCache::seenBefore(const Key& key) {
  const size_t hash = KeyHash()(key);
  Sighting& sighting = sightings_[hash % kSightings];
  const bool seen = sighting.hash == hash && sighting.frame > 0 && frame_ - sighting.frame <= kUnusedFrames;
  sighting = {hash, frame_};
  return seen;
}

float SdlVariantCache::degreesOf(const Key& key) { return float(key.turn) * turnStep(key.width, key.height); }

size_t SdlVariantCache::bytesOf(const Key& key) {
  const auto [width, height] = RasterTransform::turnedSize({float(key.width), float(key.height)}, degreesOf(key));
  return size_t(width) * size_t(height) * 4;
}

const SdlPicture* SdlVariantCache::make(const Key& key) {
  const float degrees = degreesOf(key);
  // The source's pixels, made again if they went with its upload (they then stay, for its next poses).
  const RasterImage& source = SvgRasterizer::shared().pixels(*key.image);
  auto image = std::make_unique<RasterImage>(RasterTransform::turned(
      source, {float(key.width), float(key.height)}, degrees, key.flipX, key.flipY));
  bake(*image, key.tint);
  const SdlPicture& picture = textures_.get(*image, key.toFade);
  // The upload holds the pixels now: the copy's own go, halving what a copy costs. Swapped
  // out, not assigned `{}`: that only empties the vector and keeps its block.
  const size_t bytes = image->rgba.size();
  std::vector<std::uint8_t>().swap(image->rgba);
  bytes_ += bytes;
  entries_[key] = Entry{std::move(image), &picture, frame_, bytes};
  return &picture;
}

bool SdlVariantCache::beginFrame() {
  ++frame_;
  if (frame_ % 30 != 0 || bytes_ <= kKeptBytes) return false;
  const size_t before = bytes_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kUnusedFrames) drop(it++);
    else ++it;
  }
  return bytes_ < before;
}

void SdlVariantCache::drop(std::unordered_map<Key, Entry, KeyHash>::iterator it) {
  bytes_ -= it->second.bytes;
  textures_.release(*it->second.image);
  entries_.erase(it);
}

void SdlVariantCache::clear() {
  while (!entries_.empty()) drop(entries_.begin());
  std::fill(sightings_.begin(), sightings_.end(), Sighting{});
}

}  // namespace engine
