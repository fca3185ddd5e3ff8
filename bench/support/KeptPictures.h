#pragma once
// The cache folder (pictures and the pet's controller) as a player's earlier runs left it, or
// none, for the benchmarks.
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "engine/animation/AnimatorController.h"
#include "engine/render/SvgRasterizer.h"

namespace bench {

// Kept: a folder of its own, filled by one untimed pass of the case first; not kept: none, as
// on the first run after installing.
class KeptPictures {
public:
  explicit KeptPictures(bool kept) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pc-bench-pictures-XXXXXX").string();
    if (kept && mkdtemp(pattern.data())) folder_ = pattern;
    engine::SvgRasterizer::shared().useDiskCache(folder_.empty() ? std::nullopt : std::optional(folder_));
    engine::AnimatorController::keepParsedIn(folder_.empty() ? std::nullopt : std::optional(folder_ / "controllers"));
  }
  ~KeptPictures() {
    engine::AnimatorController::keepParsedIn(std::nullopt);
    engine::SvgRasterizer::shared().useDiskCache(std::nullopt);
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  KeptPictures(const KeptPictures&) = delete;
  KeptPictures& operator=(const KeptPictures&) = delete;
  bool kept() const { return !folder_.empty(); }

private:
  std::filesystem::path folder_;
};

}  // namespace bench
