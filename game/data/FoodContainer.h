#pragma once

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// One place of the kitchen's food row: the object whose sprite shows a food (the sprite
// renderer being enabled means the place holds one) and the caption with the count.
struct FoodContainer {
  engine::GameObject* container = nullptr;
  engine::Text* count = nullptr;
};

}  // namespace game
