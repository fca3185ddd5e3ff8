#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class PuppetRenderer;
struct Material;
struct Texture;
}  // namespace engine

namespace game {

// Dresses a puppet of the pet in the fur its material carries: the fur slot puts a picture of
// the pet in that fur on the material, and the puppet's parts take theirs from it.
class FurSkin : public engine::Component {
public:
  std::shared_ptr<engine::Material> fur;
  engine::PuppetRenderer* puppet = nullptr;

  // The fur the puppet is drawn in now; a material carrying it changes nothing.
  void wearing(std::shared_ptr<engine::Texture> texture) { worn_ = std::move(texture); }

  void onLateUpdate() override;

private:
  std::shared_ptr<engine::Texture> worn_;
};

}  // namespace game
