/*
 * Lists the folders that may hold the assets in order of preference, then takes the earliest one
 * that contains the catalogue file.
 */
#include "app/AssetFolder.h"

#include <system_error>

namespace app {
namespace {
constexpr const char* kCatalogue = "Items.json";
}

std::vector<std::filesystem::path> assetFolderCandidates(const std::filesystem::path& binaryFolder) {
  std::vector<std::filesystem::path> candidates;
  if (!binaryFolder.empty()) candidates.push_back(binaryFolder / ".." / "share" / "pocket-critter" / "assets");
#ifdef PC_INSTALLED_ASSETS_DIR
  candidates.emplace_back(PC_INSTALLED_ASSETS_DIR);
#endif
#ifdef PC_ASSETS_DIR
  candidates.emplace_back(PC_ASSETS_DIR);
#endif
  return candidates;
}

std::optional<std::filesystem::path> findAssetFolder(const std::filesystem::path& binaryFolder) {
  for (const auto& folder : assetFolderCandidates(binaryFolder)) {
    std::error_code error;
    // With an error_code, a missing or unreadable folder answers false instead of throwing, and
    // the search moves on.
    if (!std::filesystem::is_regular_file(folder / kCatalogue, error)) continue;
    auto canonical = std::filesystem::weakly_canonical(folder, error);
    // A folder that cannot be made canonical is still returned, as it was listed.
    return error ? folder : canonical;
  }
  return std::nullopt;
}

}  // namespace app
