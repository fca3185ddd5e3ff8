#include "engine/backend/sdl/SdlVariantCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/render/BlendOver.h"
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

Color unpacked(std::uint32_t c) {
  return {float(c >> 24) / 255, float(c >> 16 & 0xff) / 255, float(c >> 8 & 0xff) / 255, float(c & 0xff) / 255};
}

// The whole image placed centred in a window that size, as drawn at the key's size and angle.
TurnedPlacement centred(const RasterImage& image, float width, float height, const PixelWindow& out, float degrees) {
  TurnedPlacement placement;
  placement.sourceWidth = image.width;
  placement.sourceHeight = image.height;
  placement.x = (float(out.width) - width) / 2;
  placement.y = (float(out.height) - height) / 2;
  placement.width = width;
  placement.height = height;
  placement.pivot = {float(out.width) / 2, float(out.height) / 2};
  placement.degrees = degrees;
  return placement;
}
}  // namespace

SdlVariantCache::SdlVariantCache(SdlTextureCache& textures)
    : pages_(textures.renderer(), textures.fadeFormat()), window_(textures.renderer()) {}

size_t SdlVariantCache::hashOf(const Key& k) {
  size_t h = std::hash<const void*>()(k.image);
  for (int part : {k.width, k.height, k.turn, int(k.flipX) | int(k.flipY) << 1 | int(k.opaque) << 2})
    h = h * 1000003u ^ std::hash<int>()(part);
  h = (h * 1000003u ^ std::hash<std::uint32_t>()(k.tint)) * 2 + size_t(k.toFade);
  return h ^ (h >> 29);  // the table takes the low bits
}

SdlVariantCache::Key SdlVariantCache::keyFor(const RasterImage& image, int width, int height, float degrees,
                                             bool flipX, bool flipY, Color tint, bool toFade, bool opaque) {
  const int steps = stepsPerTurn(width, height);
  int turn = int(std::lround(degrees / turnStep(width, height))) % steps;
  if (turn < 0) turn += steps;
  return {&image, width, height, turn, flipX, flipY, packed(tint), toFade, opaque};
}

float SdlVariantCache::degreesOf(const Key& key) { return float(key.turn) * turnStep(key.width, key.height); }

// An upright copy of an opaque picture is opaque; a turned one has clear corners.
SdlCopyPages::Kind SdlVariantCache::kindOf(const Key& key) {
  const bool opaque = key.opaque && key.turn == 0 && (key.tint & 0xff) == 0xff;
  if (key.toFade) return opaque ? SdlCopyPages::Kind::FadedOpaque : SdlCopyPages::Kind::Faded;
  return opaque ? SdlCopyPages::Kind::Opaque : SdlCopyPages::Kind::Blended;
}

size_t SdlVariantCache::lookup(const Key& key, size_t hash) const {
  for (size_t i = hash & (kSlots - 1);; i = (i + 1) & (kSlots - 1)) {
    const Slot& slot = slots_[i];
    if (!slot.used) return kNone;
    if (slot.hash == hash && slot.key == key) return i;
  }
}

const SdlVariantCache::Copy* SdlVariantCache::find(const Key& key) {
  const size_t hash = hashOf(key);
  if (const size_t at = lookup(key, hash); at != kNone) {
    slots_[at].lastUsed = frame_;
    return &slots_[at].copy;
  }
  if (!seenBefore(hash)) return nullptr;
  return make(key, hash);
}

const SdlVariantCache::Copy* SdlVariantCache::ready(const Key& key) {
  const size_t at = lookup(key, hashOf(key));
  if (at == kNone) return nullptr;
  slots_[at].lastUsed = frame_;
  return &slots_[at].copy;
}

bool SdlVariantCache::seenBefore(size_t hash) {
  Sighting& sighting = sightings_[hash % kSightings];
  const bool seen = sighting.hash == hash && sighting.frame > 0 && frame_ - sighting.frame <= kUnusedFrames;
  sighting = {hash, frame_};
  return seen;
}

const SdlVariantCache::Copy* SdlVariantCache::make(const Key& key, size_t hash) {
  const auto [width, height] = RasterTransform::turnedSize({float(key.width), float(key.height)}, degreesOf(key));
  const SdlCopyPages::Kind kind = kindOf(key);
  if (!SdlCopyPages::fits(kind, width, height)) return nullptr;
  if (count_ == kCopies) {
    const size_t oldest = oldestUnused(kind, 0, 0, false);
    if (oldest == kNone) return nullptr;
    drop(oldest);
  }
  const SdlCopyPages::Place place = room(kind, width, height);
  if (!place) return nullptr;
  if (!paint(key, place)) {
    pages_.free(place);
    return nullptr;
  }
  size_t at = hash & (kSlots - 1);
  while (slots_[at].used) at = (at + 1) & (kSlots - 1);
  const bool opaque = kind == SdlCopyPages::Kind::Opaque || kind == SdlCopyPages::Kind::FadedOpaque;
  slots_[at] = {key, {place, opaque}, hash, frame_, true};
  ++count_;
  return &slots_[at].copy;
}

// The picture's pixels drawn as the key shows them, straight into the copy's place on its page.
bool SdlVariantCache::paint(const Key& key, const SdlCopyPages::Place& place) {
  // The source's pixels, made again if they went with its upload (they then stay, for its next poses).
  const RasterImage& source = SvgRasterizer::shared().pixels(*key.image);
  if (source.width <= 0 || source.height <= 0 || source.rgba.empty()) return false;
  PixelWindow out;
  if (!pages_.lock(place, out)) return false;
  const RasterImage& from = RasterTransform::halvedFor(source, {float(key.width), float(key.height)}, halves_);
  TurnedPlacement placement = centred(from, float(key.width), float(key.height), out, degreesOf(key));
  placement.flipX = key.flipX;
  placement.flipY = key.flipY;
  placement.tint = unpacked(key.tint);
  RasterTransform::drawTurned(from, placement, out);
  pages_.unlock(place);
  return true;
}

void SdlVariantCache::draw(const Copy& copy, int x, int y, float alpha) {
  if (alpha >= 1 && drawIntoWindow(copy, x, y)) return;
  pages_.draw(copy.place, x, y, alpha);
}

// Blended or copied by our own code straight into the window's pixels where they can be, with
// the channels in the same order: SDL's software blitter goes a pixel at a time.
bool SdlVariantCache::drawIntoWindow(const Copy& copy, int x, int y) {
  const SdlCopyPages::Kind kind = pages_.kindOf(copy.place.page);
  if (kind != SdlCopyPages::Kind::Blended && kind != SdlCopyPages::Kind::Opaque) return false;
  SDL_Rect box{x, y, copy.width(), copy.height()};
  PixelWindow onto;
  if (!window_.open(box, onto)) return false;
  PixelWindow from;
  const bool locked = pages_.lock(copy.place, from);
  if (locked && from.order == onto.order) {
    const std::uint8_t* source = from.pixels + size_t(box.y - y) * size_t(from.pitch) + size_t(box.x - x) * 4;
    for (int row = 0; row < box.h; ++row, source += from.pitch) {
      std::uint8_t* target = onto.pixels + size_t(row) * size_t(onto.pitch);
      if (kind == SdlCopyPages::Kind::Opaque) std::memcpy(target, source, size_t(box.w) * 4);
      else blendOver(source, target, box.w, onto.order[3]);
    }
  }
  if (locked) pages_.unlock(copy.place);
  window_.close();
  return locked && from.order == onto.order;
}

SdlCopyPages::Place SdlVariantCache::room(SdlCopyPages::Kind kind, int width, int height) {
  if (SdlCopyPages::Place place = pages_.place(kind, width, height)) return place;
  const bool own = !SdlCopyPages::fitsShared(kind, width, height);
  if (const size_t oldest = oldestUnused(kind, width, height, own); oldest != kNone) {
    drop(oldest);
    if (SdlCopyPages::Place place = pages_.place(kind, width, height)) return place;
  }
  // Room left in pieces too small: a whole page goes, one none of whose copies this frame shows.
  const int page = stalestPage(kind, own, width, height);
  if (page < 0) return {};
  for (size_t i = 0; i < kSlots;) {
    if (slots_[i].used && slots_[i].copy.place.page == page) drop(i);  // a later copy may move here
    else ++i;
  }
  pages_.reset(page);
  return pages_.place(kind, width, height);
}

// The copy of that kind unused longest, not used this frame, whose place would take a copy
// that large (0 x 0: any), on a page of a copy's own size or a shared one; kNone when there is none.
size_t SdlVariantCache::oldestUnused(SdlCopyPages::Kind kind, int width, int height, bool own) const {
  size_t oldest = kNone;
  for (size_t i = 0; i < kSlots; ++i) {
    const Slot& slot = slots_[i];
    if (!slot.used || slot.lastUsed >= frame_ || pages_.kindOf(slot.copy.place.page) != kind) continue;
    if (width > 0 && SdlCopyPages::own(slot.copy.place.page) != own) continue;
    if (width > 0 && !pages_.couldTake(slot.copy.place, width, height)) continue;
    if (oldest == kNone || slot.lastUsed < slots_[oldest].lastUsed) oldest = i;
  }
  return oldest;
}

// The made page of that kind (of a copy's own size or shared, one that can hold a copy that
// large) whose latest use is longest ago, none of it used this frame; -1 when every such page
// shows a copy this frame.
int SdlVariantCache::stalestPage(SdlCopyPages::Kind kind, bool own, int width, int height) const {
  std::array<std::uint64_t, SdlCopyPages::kPages> latest{};
  for (const Slot& slot : slots_)
    if (slot.used) latest[size_t(slot.copy.place.page)] = std::max(latest[size_t(slot.copy.place.page)], slot.lastUsed);
  int stalest = -1;
  for (int page = 0; page < SdlCopyPages::kPages; ++page) {
    if (!pages_.made(page) || pages_.kindOf(page) != kind || SdlCopyPages::own(page) != own ||
        latest[size_t(page)] >= frame_ || (!own && !pages_.couldHold(page, width, height)))
      continue;
    if (stalest < 0 || latest[size_t(page)] < latest[size_t(stalest)]) stalest = page;
  }
  return stalest;
}

// Emptied, and the slots after it moved back over it, so that lookups need no markers of
// removed copies.
void SdlVariantCache::drop(size_t slot) {
  pages_.free(slots_[slot].copy.place);
  --count_;
  size_t hole = slot;
  for (size_t i = (hole + 1) & (kSlots - 1); slots_[i].used; i = (i + 1) & (kSlots - 1)) {
    const size_t home = slots_[i].hash & (kSlots - 1);
    // Stays where it is when its home lies after the hole, up to it (cyclically).
    const bool stays = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
    if (stays) continue;
    slots_[hole] = slots_[i];
    hole = i;
  }
  slots_[hole].used = false;
}

void SdlVariantCache::clear() {
  for (Slot& slot : slots_) slot.used = false;
  count_ = 0;
  pages_.resetAll();
  pages_.freeEmpty();
  std::fill(sightings_.begin(), sightings_.end(), Sighting{});
}

}  // namespace engine
