#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Button;
class GameObject;
class Image;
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
// A picture at its own proportions inside the box; the pointer goes through it.
engine::Image& uiPicture(engine::World& world, std::string name, engine::Transform& parent, engine::Vec2 position,
                         engine::Vec2 size, std::string sprite);

// A picture on an existing element, at its own proportions; the pointer goes through it
// unless `raycastTarget`.
engine::Image& uiImage(engine::GameObject& object, std::string sprite, bool raycastTarget = false);
// A bold caption in the HUD's ink, empty until set.
engine::Text& uiCaption(engine::World& world, std::string name, engine::GameObject& parent, engine::Vec2 position,
                        engine::Vec2 size, int fontSize,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// How a bar looks: a frame, and a fill (a child named "Fill", so it is drawn up to the value)
// covering `fillShare` of the frame's width and height, centred in it as the art is.
struct BarLook {
  std::string frame;
  std::string fill;
  engine::Vec2 fillShare{1, 1};
};
// A bar from `min` to `max` that the player reads but cannot drag.
engine::Slider& uiBar(engine::World& world, std::string name, engine::Transform& parent, engine::Vec2 position,
                      engine::Vec2 size, float min, float max, const BarLook& look);

// The UI click on every press of the button, from one sound source per scene.
void addClickSound(engine::Button& button);

}  // namespace game::scenes
