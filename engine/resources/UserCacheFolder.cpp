#include "engine/resources/UserCacheFolder.h"

#include <cstdlib>

namespace engine {

std::optional<std::filesystem::path> userCacheFolder(std::string_view product) {
  const char* cacheHome = std::getenv("XDG_CACHE_HOME");
  // The XDG rules say to ignore a relative cache home.
  if (cacheHome && std::filesystem::path(cacheHome).is_absolute()) return std::filesystem::path(cacheHome) / product;
  const char* home = std::getenv("HOME");
  if (!home || !std::filesystem::path(home).is_absolute()) return std::nullopt;
  return std::filesystem::path(home) / ".cache" / product;
}

}  // namespace engine
