#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/backend/sdl/SdlCopyPages.h"
#include "engine/backend/sdl/SdlWindowPixels.h"
#include "engine/render/RasterImage.h"
#include "engine/resources/Color.h"

namespace engine {

class SdlTextureCache;

// Pictures as they are drawn — stretched to a size, turned, mirrored, tinted — made once and
// then copied as they are: the software renderer stretches and turns slowly, turns by making a
// new surface on every call, and blends a tinted picture several times slower than a plain one.
// A copy is made only when the same picture, size and angle is asked for again within
// kUnusedFrames: a picture whose angle or size keeps changing keeps the direct (slower) way and
// costs no copies it would use once, while the poses of a looping animation (the pet's
// breathing) get theirs on its second round and make none after.
//
// Copies live on a few pages (SdlCopyPages), found through a table of fixed size: once the
// pages are made, making, using and dropping copies allocates nothing. Cleared, the cache
// gives its pages back.
// A copy stays until its room is wanted: one that finds no room takes the place of the copy
// unused longest whose place leaves it room, or else empties the page whose copies were used
// longest ago. A copy used this frame is never pushed out: one that would need to is drawn
// directly instead.
class SdlVariantCache {
public:
  struct Key {
    const RasterImage* image = nullptr;
    int width = 0, height = 0;  // pixels drawn
    int turn = 0;               // angle in steps small enough to move no corner a pixel
    bool flipX = false, flipY = false;
    std::uint32_t tint = 0xffffffff;  // RGBA, a byte each
    bool toFade = false;              // faded as it is drawn (its alpha is not in the pixels)
    bool opaque = false;              // the picture has no clear or see-through pixel
    bool operator==(const Key&) const = default;
  };
  struct Copy {
    SdlCopyPages::Place place;
    bool opaque = false;
    int width() const { return place.area.width; }
    int height() const { return place.area.height; }
  };

  // Copies held at once, at most: more than the pages hold of the game's smallest pictures.
  static constexpr size_t kCopies = 2048;
  // Ten seconds at 60 frames a second: longer than the pet's idle loop.
  static constexpr std::uint64_t kUnusedFrames = 600;

  explicit SdlVariantCache(SdlTextureCache& textures);
  SdlVariantCache(const SdlVariantCache&) = delete;
  SdlVariantCache& operator=(const SdlVariantCache&) = delete;

  // The key for drawing the image at that size, angle (degrees clockwise), mirroring and tint.
  static Key keyFor(const RasterImage& image, int width, int height, float degrees, bool flipX, bool flipY,
                    Color tint = Color::white(), bool toFade = false, bool opaque = false);
  // The ready copy, or nullptr when the caller should draw directly this time. Good until the
  // next call.
  const Copy* find(const Key& key);
  // The copy 1:1 with its top left at (x, y), faded by `alpha` if its key fades.
  void draw(const Copy& copy, int x, int y, float alpha);
  // Whether a copy is ready, asking nothing.
  bool has(const Key& key) const { return lookup(key, hashOf(key)) != kNone; }
  // The ready copy or nullptr, making none; a copy found counts as used this frame, so it is
  // still there when the frame is drawn.
  const Copy* ready(const Key& key);
  // Once a frame, before the frame asks for its copies.
  void beginFrame() { ++frame_; }
  void clear();
  size_t size() const { return count_; }
  const SdlCopyPages& pages() const { return pages_; }

private:
  struct Slot {
    Key key;
    Copy copy;
    size_t hash = 0;
    std::uint64_t lastUsed = 0;
    bool used = false;
  };
  static constexpr size_t kSlots = 2 * kCopies;  // a power of two, at most half full
  static constexpr size_t kNone = ~size_t(0);

  static size_t hashOf(const Key& key);
  static float degreesOf(const Key& key);
  static SdlCopyPages::Kind kindOf(const Key& key);
  size_t lookup(const Key& key, size_t hash) const;
  const Copy* make(const Key& key, size_t hash);
  bool paint(const Key& key, const SdlCopyPages::Place& place);
  bool drawIntoWindow(const Copy& copy, int x, int y);
  SdlCopyPages::Place room(SdlCopyPages::Kind kind, int width, int height);
  size_t oldestUnused(SdlCopyPages::Kind kind, int width, int height, bool own) const;
  int stalestPage(SdlCopyPages::Kind kind, bool own, int width, int height) const;
  void drop(size_t slot);

  // Keys asked for without a copy, by hash, and the frame they were last asked in: a fixed
  // table, so that asking allocates nothing.
  struct Sighting {
    size_t hash = 0;
    std::uint64_t frame = 0;
  };
  static constexpr size_t kSightings = 4096;
  bool seenBefore(size_t hash);

  SdlCopyPages pages_;
  SdlWindowPixels window_;
  // A picture shrunk past half is halved first, here: their storage stays for the next.
  std::array<RasterImage, 2> halves_;
  std::vector<Slot> slots_ = std::vector<Slot>(kSlots);
  size_t count_ = 0;
  std::vector<Sighting> sightings_ = std::vector<Sighting>(kSightings);
  std::uint64_t frame_ = 1;  // a sighting in frame 0 is an empty slot
};

}  // namespace engine
