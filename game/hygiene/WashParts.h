#pragma once
// What washing adds to the house: the soap on its dish, the foam's bubbles over the pet, the hand
// shower with its water, and the bathroom's small trigger volumes.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class RoomManager;

// After the rooms and the pet's props are built: the WC group, the hand shower and the
// after-bath sparkle are the room manager's.
void buildWash(engine::World& world, RoomManager& room, engine::GameObject& character);

}  // namespace game
