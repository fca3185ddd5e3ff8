#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/resources/Color.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

// A blob shadow that stays on the floor under a leg: it follows the leg sideways and fades to a
// fifth of its colour as the leg leaves the floor (a jump), full again when it lands. Positions
// are taken in the shadow's parent's space, so the shadow works wherever its room stands.
class ShadowScript : public engine::Component {
public:
  engine::Transform* refLeg = nullptr;
  float Ypos = 0;
  float xOffset = 0;
  float zOffset = 0;
  engine::SpriteRenderer* rend = nullptr;
  engine::Color initColor{};
  float initYDistance = 0;

  // How strong the shadow is with the leg `distance` above it, `start` above at first.
  static float strength(float start, float distance);

  void onStart() override;
  void onUpdate() override;

private:
  engine::Vec3 legHere() const;
};

}  // namespace game
