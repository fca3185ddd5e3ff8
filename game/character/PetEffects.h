#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// The things the pet's clips show round it: the food prompt of the hungry pet, the fire of a
// hard workout and the stars of a fall. All start hidden. Every pet that runs the pet's
// controller gets them, since its clips animate them by name.
struct PetEffects {
  engine::GameObject* food = nullptr;
  engine::GameObject* fire = nullptr;
  engine::GameObject* stars = nullptr;
};

PetEffects buildPetEffects(engine::World& world, engine::GameObject& character);

}  // namespace game
