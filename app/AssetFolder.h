#pragma once
#include <filesystem>
#include <optional>
#include <vector>

namespace app {

// Where the game's assets are, wherever it was installed: first the install tree the binary
// sits in (<prefix>/bin/pocket-critter beside <prefix>/share/pocket-critter/assets), so a
// moved prefix still works; then the prefix it was built for; then, for a binary run from its
// build tree, the source tree's assets. A folder counts only when it holds the catalogue.
std::vector<std::filesystem::path> assetFolderCandidates(const std::filesystem::path& binaryFolder);
std::optional<std::filesystem::path> findAssetFolder(const std::filesystem::path& binaryFolder);

}  // namespace app
