#pragma once

namespace engine {
class GameObject;
class PuppetRenderer;
class World;
}  // namespace engine

namespace game {

class RoomManager;

// The reactions on the pet's touch areas (the room manager's head, hand, foot, tail and belly
// areas, built before), the two eyes on the head, and the scratch overlay on the HUD that a
// hand touch in the living room leaves behind.
void buildPetTouch(engine::World& world, RoomManager& room, engine::GameObject& hudCanvas,
                   const engine::PuppetRenderer* puppet);

// The curtain's drag, its own sound and a box to take hold of it by.
void addCurtainDrag(engine::GameObject& curtain, const RoomManager& room);

}  // namespace game
