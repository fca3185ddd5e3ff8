#include "game/feeding/FeedingParts.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/feeding/DragFood.h"
#include "game/feeding/EatFood.h"

namespace game {
namespace {

// Deep enough to stay in the mouth's volume while the food drifts away from the camera.
constexpr float kFoodDepth = 4;
constexpr float kMouthInFront = 0.3f;

}  // namespace

void makeDraggableFood(engine::GameObject& place) {
  place.setTag("food");
  const auto* picture = place.getComponent<engine::SpriteRenderer>();
  const engine::Vec2 size = picture && picture->hasCustomSize() ? picture->size() : engine::Vec2{1.2f, 1.2f};
  place.addComponent<engine::BoxCollider>(engine::Vec3{size.x, size.y, kFoodDepth});
  place.addComponent<DragFood>();
}

// The mouth lies on the face, so it sits a little in front of the head's own touch area and a
// touch on the lips reaches it.
void makeMouth(engine::GameObject& eatArea) {
  engine::Vec3 at = eatArea.transform().localPosition();
  at.z -= kMouthInFront;
  eatArea.transform().setLocalPosition(at);
  eatArea.addComponent<EatFood>();
}

}  // namespace game
