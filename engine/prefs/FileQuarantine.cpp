#include "engine/prefs/FileQuarantine.h"

#include <ctime>
#include <string>

namespace engine {
namespace {

constexpr const char* kCompanions[] = {"-wal", "-shm"};

std::string timeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool isTaken(const std::filesystem::path& name) {
  std::error_code unreadable;  // an unreadable name counts as free; the rename then reports why
  return std::filesystem::exists(name, unreadable);
}

bool moveIfPresent(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error) {
  if (!std::filesystem::exists(from, error)) return !error;
  std::filesystem::rename(from, to, error);
  return !error;
}

}  // namespace

std::filesystem::path FileQuarantine::moveAside(const std::filesystem::path& file, std::error_code& error) {
  const std::filesystem::path target = freeName(file);
  // Companions first: a log left behind next to a fresh store would be replayed into it.
  for (const char* suffix : kCompanions)
    if (!moveIfPresent(companion(file, suffix), companion(target, suffix), error)) return {};
  std::filesystem::rename(file, target, error);
  return error ? std::filesystem::path() : target;
}

std::filesystem::path FileQuarantine::freeName(const std::filesystem::path& file) {
  const std::string base = file.string() + ".damaged-" + timeStamp();
  std::filesystem::path name = base;
  // Two damaged files within one second must not overwrite each other.
  for (int n = 2; isTaken(name) || isTaken(companion(name, "-wal")); ++n)
    name = base + "-" + std::to_string(n);
  return name;
}

std::filesystem::path FileQuarantine::companion(const std::filesystem::path& file, const char* suffix) {
  return file.string() + suffix;
}

}  // namespace engine
