/*
 * Keeps templates, textures and materials in one process-wide registry keyed by path, and finds
 * texture and text files under the asset root. Whatever adds, makes or loads something checks its
 * path first. Textures and materials are created on a miss and shared from then on, whereas text
 * is read afresh on each call.
 */
#include "engine/resources/Resources.h"

#include <array>
#include <map>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Printable.h"
#include "engine/resources/ImageSize.h"
#include "engine/resources/RegularFile.h"

namespace engine {
namespace {
// std::less<> lets find and contains take a string_view without building a std::string.
template <class T>
using ByPath = std::map<std::string, T, std::less<>>;

std::filesystem::path defaultRoot() {
#ifdef PC_ASSETS_DIR
  return PC_ASSETS_DIR;
#else
  return "assets";
#endif
}

struct Registry {
  std::filesystem::path root = defaultRoot();
  ByPath<Resources::Template> templates;
  ByPath<std::shared_ptr<Texture>> textures;
  ByPath<std::shared_ptr<Material>> materials;
};

Registry& registry() {
  // Built on first use, so registrations made during static initialisation elsewhere already find
  // it ready.
  static Registry r;
  return r;
}

std::string lastPart(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool isRegularFile(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(file, ignored);
}

std::optional<std::filesystem::path> textureFile(std::string_view path) {
  static constexpr std::array<const char*, 2> kExtensions{".svg", ".png"};
  for (const char* extension : kExtensions) {
    // The extension is appended, not replaced, so a path ending in "v1.2" becomes "v1.2.svg". With
    // both files present the .svg wins, being tried first.
    std::filesystem::path file = registry().root / "art" / (std::string(path) + extension);
    if (isRegularFile(file)) return file;
  }
  return std::nullopt;
}
}  // namespace

// Textures already cached keep the file they were found under.
void Resources::setAssetRoot(std::filesystem::path root) { registry().root = std::move(root); }

// The reference points into the registry, so its value changes with setAssetRoot and reset.
const std::filesystem::path& Resources::assetRoot() { return registry().root; }

bool Resources::isSafePath(std::string_view path) {
  // ".." is refused anywhere, even inside a name such as "a..b".
  return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos &&
         path.find('\\') == std::string_view::npos && path.find('\0') == std::string_view::npos;
}

bool Resources::checkPath(std::string_view path) {
  if (isSafePath(path)) return true;
  Log::warning("Resources: refused path " + quote(path) +
               " (empty, '..', a leading '/', a backslash or a NUL byte)");
  return false;
}

void Resources::registerTemplate(std::string path, Template factory) {
  if (!checkPath(path)) return;
  registry().templates[std::move(path)] = std::move(factory);
}

// Needs no path check: registerTemplate keeps refused paths out, so they are simply not found.
bool Resources::hasTemplate(std::string_view path) { return registry().templates.contains(path); }

GameObject* Resources::instantiate(World& world, std::string_view path) {
  if (!checkPath(path)) return nullptr;
  auto it = registry().templates.find(path);
  if (it == registry().templates.end()) {
    Log::warning("Resources: no template at " + quote(path));
    return nullptr;
  }
  // A copy: the factory may register templates itself while it runs.
  const Template factory = it->second;
  return &world.instantiate(factory);
}

std::shared_ptr<Texture> Resources::loadTexture(std::string_view path) {
  if (!checkPath(path)) return nullptr;
  auto& cache = registry().textures;
  // Registered pictures sit in the same map, so they take precedence over a file of the same path.
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto texture = loadTextureFile(path);
  // A failure is not remembered: the next call searches the disk again and logs again.
  if (texture) cache.emplace(std::string(path), texture);
  return texture;
}

std::shared_ptr<Texture> Resources::loadTextureFile(std::string_view path) {
  const auto file = textureFile(path);
  if (!file) {
    Log::warning("Resources: no texture at " + quote(path));
    return nullptr;
  }
  auto texture = std::make_shared<Texture>();
  texture->name = lastPart(path);
  texture->path = std::string(path);
  texture->file = *file;
  if (auto size = readImageSize(*file)) {
    texture->width = size->width;
    texture->height = size->height;
  } else {
    // Not fatal: the texture is still returned, with width and height left at 0.
    Log::warning("Resources: texture " + quote(path) + " does not tell its size");
  }
  return texture;
}

std::shared_ptr<Texture> Resources::registerTexture(std::string path, Texture texture) {
  if (!checkPath(path)) return nullptr;
  texture.name = lastPart(path);
  texture.path = path;
  auto shared = std::make_shared<Texture>(std::move(texture));
  // Holders of a replaced texture keep the old one; only later loads see the new one.
  registry().textures[std::move(path)] = shared;
  return shared;
}

std::shared_ptr<Material> Resources::material(std::string_view name) {
  if (!checkPath(name)) return nullptr;
  auto& materials = registry().materials;
  if (auto it = materials.find(name); it != materials.end()) return it->second;
  auto made = std::make_shared<Material>();
  made->name = std::string(name);
  materials.emplace(std::string(name), made);
  return made;
}

std::shared_ptr<Material> Resources::instantiateMaterial(std::string_view name) {
  auto shared = material(name);
  // The copy is shallow: its colour and offset are its own, but mainTexture still points at the
  // same Texture.
  return shared ? std::make_shared<Material>(*shared) : nullptr;
}

std::optional<std::string> Resources::readText(std::string_view relativePath) {
  if (!checkPath(relativePath)) return std::nullopt;
  std::string error;
  std::optional<std::string> text =
      RegularFile::read(registry().root / std::string(relativePath), kMaxTextBytes, error);
  if (!text) Log::warning("Resources: no text asset at " + quote(relativePath) + " (" + error + ")");
  return text;
}

// Textures and materials held elsewhere live on through their shared_ptrs, but later lookups make
// new instances.
void Resources::reset() { registry() = Registry{}; }

}  // namespace engine
