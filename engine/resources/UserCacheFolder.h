#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// $XDG_CACHE_HOME/<product>, or ~/.cache/<product>; none without an absolute home. What is
// kept there can always be made again.
std::optional<std::filesystem::path> userCacheFolder(std::string_view product);

}  // namespace engine
