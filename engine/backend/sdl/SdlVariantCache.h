#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/SdlPicture.h"
#include "engine/render/RasterImage.h"
#include "engine/resources/Color.h"

namespace engine {

class SdlTextureCache;

// Pictures as they are drawn — stretched to a size, turned, mirrored, tinted — made once and
// then copied as they are: the software renderer stretches and turns slowly, turns by making a
// new surface on every call, and blends a tinted picture several times slower than a plain one.
// A copy is made only when the same picture, size and angle is asked for again within the
// time a copy is kept (kUnusedFrames): a picture whose angle or size keeps changing keeps the
// direct (slower) way and costs no copies it would use once, while the poses of a looping
// animation (the pet's breathing) get theirs on its second round and make none after. Copies
// unused for a while go once the cache holds more than half its budget; a copy that would pass
// the budget is not made. Below half they stay: a picture kept in the window's layer or outside the
// redrawn areas is not asked for, though it is still shown, and making its copy again each time
// the area around it changes would cost an allocation on frames of play.
class SdlVariantCache {
public:
  struct Key {
    const RasterImage* image = nullptr;
    int width = 0, height = 0;  // pixels drawn
    int turn = 0;               // angle in steps small enough to move no corner a pixel
    bool flipX = false, flipY = false;
    std::uint32_t tint = 0xffffffff;  // RGBA, a byte each
    bool toFade = false;              // faded as it is drawn (its alpha is not in the pixels)
    bool operator==(const Key&) const = default;
  };

  static constexpr size_t kBudgetBytes = size_t(48) << 20;
  static constexpr size_t kKeptBytes = kBudgetBytes / 2;
  // Ten seconds at 60 frames a second: longer than the pet's idle loop.
  static constexpr std::uint64_t kUnusedFrames = 600;

  explicit SdlVariantCache(SdlTextureCache& textures) : textures_(textures) {}
  ~SdlVariantCache() { clear(); }
  SdlVariantCache(const SdlVariantCache&) = delete;
  SdlVariantCache& operator=(const SdlVariantCache&) = delete;

  // The key for drawing the image at that size, angle (degrees clockwise), mirroring and tint.
  static Key keyFor(const RasterImage& image, int width, int height, float degrees, bool flipX, bool flipY,
                    Color tint = Color::white(), bool toFade = false);
  // The ready copy, or nullptr when the caller should draw directly this time.
  const SdlPicture* find(const Key& key);
  // Whether a copy is ready, asking nothing.
  bool has(const Key& key) const { return entries_.count(key) != 0; }
  // Once a frame; true when it let unused copies go.
  bool beginFrame();
  void clear();
  size_t size() const { return entries_.size(); }

private:
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    std::unique_ptr<RasterImage> image;
    const SdlPicture* picture = nullptr;
    std::uint64_t lastUsed = 0;
    size_t bytes = 0;
  };

  static float degreesOf(const Key& key);
  static size_t bytesOf(const Key& key);
  const SdlPicture* make(const Key& key);
  void drop(std::unordered_map<Key, Entry, KeyHash>::iterator it);

  // Keys asked for without a copy, by hash, and the frame they were last asked in: a fixed
  // table, so that asking allocates nothing.
  struct Sighting {
    size_t hash = 0;
    std::uint64_t frame = 0;
  };
  static constexpr size_t kSightings = 4096;
  bool seenBefore(const Key& key);

  SdlTextureCache& textures_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::vector<Sighting> sightings_ = std::vector<Sighting>(kSightings);
  std::uint64_t frame_ = 1;  // a sighting in frame 0 is an empty slot
  size_t bytes_ = 0;
};

}  // namespace engine
