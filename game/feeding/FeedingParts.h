#pragma once
// What feeding adds to objects the house builds: the kitchen row's foods and the pet's mouth.

namespace engine {
class GameObject;
}

namespace game {

// A place of the kitchen's food row becomes a food the player can drag.
void makeDraggableFood(engine::GameObject& place);
// The pet's eating touch area becomes its mouth.
void makeMouth(engine::GameObject& eatArea);

}  // namespace game
