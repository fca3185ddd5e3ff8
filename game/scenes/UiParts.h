#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Slider;
class Text;
class Transform;
class World;
}  // namespace engine

namespace game::scenes {

// Small builders for the screen-space UI of the game's scenes. Positions and sizes are in
// canvas units (1080 x 1920 portrait); a position places the element's centre relative to
// the centre of its parent.

// A root object with a portrait canvas; higher sort orders draw on top.
engine::GameObject& uiCanvas(engine::World& world, std::string name, int sortOrder);
engine::GameObject& uiElement(engine::World& world, std::string name, engine::Transform& parent, engine::Vec2 position,
                              engine::Vec2 size);
engine::Text& uiLabel(engine::World& world, std::string name, engine::Transform& parent, engine::Vec2 position,
                      engine::Vec2 size, std::string text, int fontSize);
// A bar from `min` to `max` that the player reads but cannot drag.
engine::Slider& uiBar(engine::World& world, std::string name, engine::Transform& parent, engine::Vec2 position,
                      engine::Vec2 size, float min, float max);

}  // namespace game::scenes
