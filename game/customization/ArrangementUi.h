#pragma once
// The arrangement mode's screen: the item panel, the exit button, the hammer's animation and
// the sounds; and the contents of the sleep speed-up panels.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class ArrangementManager;
class RoomManager;

// Call after the room HUD and the need HUD exist: the manager takes its controls from them.
void buildArrangementUi(engine::World& world, engine::GameObject& hudCanvas, ArrangementManager& arrangement,
                        RoomManager& room);

}  // namespace game
