#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class CharacterSoundPlayer;

// The things the pet's clips show round it: the food prompt of the hungry pet, the fire of a
// hard workout and the stars of a fall. All start hidden.
void buildPetEffects(engine::World& world, engine::GameObject& character, CharacterSoundPlayer& sounds);

}  // namespace game
