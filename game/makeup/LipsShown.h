#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
struct Material;
}  // namespace engine

namespace game {

// The pet's lips show while they wear lipstick; bare, the plain mouth is enough.
class LipsShown : public engine::Component {
public:
  std::shared_ptr<engine::Material> lipstick;
  engine::GameObject* lips = nullptr;

  // On the pet: its "lips" part follows the material "usta".
  static LipsShown& attach(engine::GameObject& character);

  void onLateUpdate() override;
};

}  // namespace game
