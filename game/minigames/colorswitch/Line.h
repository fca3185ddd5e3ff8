#pragma once
#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

// One road of color switch: its picture, its switch and the pool of cars that run down it.
struct Line {
  engine::GameObject* line = nullptr;
  engine::GameObject* colorSwitch = nullptr;
  std::vector<engine::GameObject*> movingObjects;  // used in turn
  int ctrl = 0;

  // Sends the next car of the pool down the line in a colour drawn at random. A car still on
  // its way keeps its place and only changes colour.
  void SpawnNext();
  void hideCars();
};

}  // namespace game
