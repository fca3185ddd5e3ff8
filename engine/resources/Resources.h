#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/Material.h"
#include "engine/resources/Texture.h"

namespace engine {

class GameObject;
class World;

// Process-wide registry of what game code loads by path: object templates, textures,
// materials and text assets. Paths may come from save data and catalogue IDs, so every
// lookup checks its path first; a refused or missing one is logged and answers none.
//
// Resource paths map onto the asset folder like this:
//   texture "Textures/food/apple" -> <asset root>/art/Textures/food/apple.svg, else .png
//   text    "Items.json"          -> <asset root>/Items.json
// Templates ("Prefabs/...") and materials are registered in code and never touch files.
class Resources {
public:
  using Template = std::function<GameObject&(World&)>;

  // The build's asset folder when known at compile time, else "assets" (relative to the
  // working directory).
  static void setAssetRoot(std::filesystem::path root);
  static const std::filesystem::path& assetRoot();

  // False for an empty path or one with "..", a leading '/', a backslash or a NUL byte.
  static bool isSafePath(std::string_view path);
  // isSafePath, logging one warning line for a refused path.
  static bool checkPath(std::string_view path);

  // ---- object templates
  static void registerTemplate(std::string path, Template factory);
  static bool hasTemplate(std::string_view path);
  // Builds through World::instantiate, so the new objects' create hooks have run on return.
  static GameObject* instantiate(World& world, std::string_view path);

  // ---- textures (cached: one shared instance per path)
  static std::shared_ptr<Texture> loadTexture(std::string_view path);
  // A generated picture under `path`; replaces what was there. Its name and path are set here.
  static std::shared_ptr<Texture> registerTexture(std::string path, Texture texture);

  // ---- materials by name
  // The shared instance, made white and untextured on first use.
  static std::shared_ptr<Material> material(std::string_view name);
  // A copy of the shared one that can change on its own.
  static std::shared_ptr<Material> instantiateMaterial(std::string_view name);

  // ---- text assets
  // Far above the largest text asset (the pet's controller), far below what could hurt.
  static constexpr size_t kMaxTextBytes = 16u << 20;
  static std::optional<std::string> readText(std::string_view relativePath);

  // Forgets everything registered or cached and restores the default asset root.
  static void reset();

private:
  static std::shared_ptr<Texture> loadTextureFile(std::string_view path);
};

}  // namespace engine
