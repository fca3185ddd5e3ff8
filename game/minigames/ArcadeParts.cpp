/*
 * Attaches ready-configured components to objects the caller already owns. The returned references
 * let the caller go on adjusting a picture or keep a counter's label to update its number.
 */
#include "game/minigames/ArcadeParts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/base/HudStyle.h"
#include "game/base/UiParts.h"

namespace game {

engine::SpriteRenderer& addPicture(engine::GameObject& object, std::string_view sprite, engine::Vec2 size, int order) {
  auto& renderer = object.addComponent<engine::SpriteRenderer>();
  renderer.setSprite(sprite);
  renderer.setSize(size);
  renderer.setSortingOrder(order);
  return renderer;
}

// Call it once per object, as each call adds a new body and a new box. With trigger set, the box
// reports overlaps instead of blocking.
void addFloatingBox(engine::GameObject& object, engine::Vec2 size, bool trigger) {
  auto& body = object.addComponent<engine::Rigidbody2D>();
  body.setGravityScale(0);
  body.setFreezeRotation(true);
  auto& box = object.addComponent<engine::BoxCollider2D>();
  box.setSize(size);
  box.setTrigger(trigger);
}

engine::Text& addBarCounter(engine::World& world, engine::GameObject& bar, std::string_view name,
                            std::string_view icon, float x) {
  constexpr float kIcon = 96;
  // The icon sits 90 units left of x and the number 40 right: x = 100 puts them at 10 and 140.
  scenes::uiPicture(world, std::string(name) + "Icon", bar.transform(), {x - 90, 0}, {kIcon, kIcon}, std::string(icon));
  engine::Text& label = scenes::uiLabel(world, std::string(name), bar.transform(), {x + 40, 0}, {200, 120}, "0", 72);
  label.setColor(scenes::kHudInk);
  label.setBold(true);
  return label;
}

}  // namespace game
