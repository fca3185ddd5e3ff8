#pragma once
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game::bubbles {

// The foam's bubbles: objects tagged "sope-sphere" laid over the pet's body, each with a foam
// picture (shown while it holds foam) and a box that soap and water touch.
std::vector<engine::GameObject*> all(const engine::World& world);
bool hasFoam(const engine::GameObject& bubble);
void showFoam(engine::GameObject& bubble, bool shown);
void setTouchable(engine::GameObject& bubble, bool touchable);
// How many bubbles hold foam.
int foamy(const engine::World& world);

}  // namespace game::bubbles
