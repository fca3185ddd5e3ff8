#include "engine/render/PictureReadAhead.h"

#include <algorithm>

#include "engine/resources/ContentHash.h"
#include "engine/resources/RegularFile.h"

namespace engine {
namespace {

// As the rasteriser's own limit for a source file.
constexpr size_t kMostSourceBytes = 64u << 20;
// More than the start screen shows; a list grown past it is cut, never read whole.
constexpr size_t kMostAsked = 256;

// The list is the cache's and never trusted: it may only name files of the game's assets.
bool isUnder(const std::filesystem::path& file, const std::filesystem::path& folder) {
  if (folder.empty() || !file.is_absolute()) return false;
  const auto inside = file.lexically_normal().lexically_relative(folder.lexically_normal());
  return !inside.empty() && *inside.begin() != "..";
}
}  // namespace

PictureReadAhead::Read PictureReadAhead::readAll(const PictureDiskCache& disk, const std::filesystem::path& assets) {
  Read found;
  found.asked = disk.loadFirstAsked();
  for (const auto& [file, element, scaleKey] : found.asked) {
    auto source = found.sources.find(file);
    if (source == found.sources.end()) {
      if (!isUnder(file, assets)) continue;
      std::string ignored;  // a file that cannot be read is logged when it is parsed
      const auto bytes = RegularFile::read(file, kMostSourceBytes, ignored);
      if (!bytes) continue;
      const std::uint64_t fingerprint = contentHash(*bytes);
      source = found.sources.emplace(file, Source{fingerprint, disk.loadBounds(fingerprint)}).first;
    }
    if (auto image = disk.load(source->second.fingerprint, element, scaleKey))
      found.images.emplace(Key{file, element, scaleKey}, std::move(image));
  }
  return found;
}

void PictureReadAhead::start(const PictureDiskCache& disk, const std::filesystem::path& assets) {
  clear();
  pending_ = BackgroundWork::shared().post([disk, assets] { return readAll(disk, assets); });
  noting_ = true;
}

void PictureReadAhead::note(std::string_view file, std::string_view element, int scaleKey) {
  if (noting_ && asked_.size() < kMostAsked) asked_.push_back({std::string(file), std::string(element), scaleKey});
}

PictureReadAhead::Read& PictureReadAhead::read() {
  if (!read_) read_ = pending_.valid() ? pending_.get() : Read{};
  return *read_;
}

const PictureReadAhead::Source* PictureReadAhead::source(std::string_view file) {
  if (!pending_.valid() && !read_) return nullptr;
  auto& sources = read().sources;
  const auto it = sources.find(file);
  return it == sources.end() ? nullptr : &it->second;
}

std::shared_ptr<RasterImage> PictureReadAhead::take(std::string_view file, std::string_view element, int scaleKey) {
  if (!pending_.valid() && !read_) return nullptr;
  auto& images = read().images;
  const auto it = images.find(Key{std::string(file), std::string(element), scaleKey});
  if (it == images.end()) return nullptr;
  auto image = std::move(it->second);
  images.erase(it);
  return image;
}

void PictureReadAhead::keep(const PictureDiskCache& disk) {
  if (!noting_) return;
  if (read().asked != asked_) disk.storeFirstAsked(asked_);
  clear();
}

void PictureReadAhead::clear() {
  pending_ = {};
  read_.reset();
  asked_.clear();
  noting_ = false;
}

}  // namespace engine
