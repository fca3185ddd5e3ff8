#pragma once
// The wardrobe corner's dressing: the slots worn on the pet (hat, glasses, outfit, fur), the
// wardrobe layer's buttons, the camera's three views and the wardrobe manager's controls.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class ArrangementManager;
class RoomManager;
class WardrobeMenager;

// Call after the pet, the room HUD and the arrangement panel exist.
void buildWardrobe(engine::World& world, engine::GameObject& character, WardrobeMenager& wardrobe,
                   ArrangementManager& arrangement, RoomManager& room);

}  // namespace game
