/*
 * Finds the foam bubbles by tag and keeps their state in their own components: the sprite's
 * enabled flag is the foam, the box's is touchability. The two switch independently, and no list
 * is kept between calls.
 */
#include "game/hygiene/SoapBubbles.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rooms/CareGuards.h"

namespace game::bubbles {

std::vector<engine::GameObject*> all(const engine::World& world) { return world.findAllWithTag(care::kBubbleTag); }

bool hasFoam(const engine::GameObject& bubble) {
  const auto* foam = bubble.getComponent<engine::SpriteRenderer>();
  // A bubble without a sprite counts as having no foam.
  return foam && foam->enabled();
}

void showFoam(engine::GameObject& bubble, bool shown) {
  if (auto* foam = bubble.getComponent<engine::SpriteRenderer>()) foam->setEnabled(shown);
}

void setTouchable(engine::GameObject& bubble, bool touchable) {
  if (auto* box = bubble.getComponent<engine::BoxCollider>()) box->setEnabled(touchable);
}

// Five tagged bubbles with two sprites disabled give 3.
int foamy(const engine::World& world) {
  const std::vector<engine::GameObject*> found = all(world);
  return int(std::count_if(found.begin(), found.end(), [](const engine::GameObject* b) { return hasFoam(*b); }));
}

}  // namespace game::bubbles
