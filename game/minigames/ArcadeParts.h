#pragma once
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Text;
class World;
}  // namespace engine

namespace game {

// Builders shared by the mini-games' scenes: world sprites, and for the games over 2D physics
// that count on the frame's top bar, their bodies and counters.

// A picture of `size` world units on the object, drawn at `order` among the sprites.
engine::SpriteRenderer& addPicture(engine::GameObject& object, std::string_view sprite, engine::Vec2 size, int order);

// A body that falls with no gravity and turns never: it moves only where the game puts it, yet
// as a moving body it meets every trigger and collider it passes.
void addFloatingBox(engine::GameObject& object, engine::Vec2 size, bool trigger);

// A counter on the in-game bar: an icon and the number beside it, `x` canvas units from the
// bar's middle. Its label starts at "0".
engine::Text& addBarCounter(engine::World& world, engine::GameObject& bar, std::string_view name,
                            std::string_view icon, float x);

}  // namespace game
