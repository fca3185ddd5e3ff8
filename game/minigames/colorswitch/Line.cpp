/*
 * Sends a road's cars out in rotation and hides them again.
 */
#include "game/minigames/colorswitch/Line.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/colorswitch/ColorSwitch.h"

namespace game {

void Line::SpawnNext() {
  // An empty pool would make the modulo below divide by zero.
  if (movingObjects.empty() || !ColorSwitch::Instance) return;
  engine::GameObject& car = *movingObjects[static_cast<size_t>(ctrl)];
  car.setActive(true);
  // The upper bound is exclusive, so this is an even draw of 0 or 1.
  const bool off = engine::Random::shared().range(0, 2) == 1;
  if (auto* picture = car.getComponent<engine::SpriteRenderer>())
    picture->setSprite(off ? ColorSwitch::Instance->carOffSprite : ColorSwitch::Instance->carOnSprite);
  // With four cars ctrl runs 0, 1, 2, 3, 0.
  ctrl = (ctrl + 1) % static_cast<int>(movingObjects.size());
}

void Line::hideCars() {
  for (engine::GameObject* car : movingObjects) car->setActive(false);
}

}  // namespace game
