/*
 * Builds screen-space UI from a few shared steps. A canvas is a root object, and uiElement makes a
 * sized and placed box under a parent. Labels and bars both start from that box and add their own
 * components, so a change to its placement reaches them all.
 */
#include "game/scenes/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game::scenes {

engine::GameObject& uiCanvas(engine::World& world, std::string name, int sortOrder) {
  engine::GameObject& root = world.createObject(std::move(name));
  root.addComponent<engine::RectTransform>();
  root.addComponent<engine::Canvas>().setSortOrder(sortOrder);
  return root;
}

engine::GameObject& uiElement(engine::World& world, std::string name, engine::Transform& parent, engine::Vec2 position,
                              engine::Vec2 size) {
  engine::GameObject& element = world.createObject(std::move(name), &parent);
  // The size is set directly and does not depend on the text or picture added later.
  auto& box = element.addComponent<engine::RectTransform>();
  box.setSizeDelta(size);
  box.setAnchoredPosition(position);
  return element;
}

engine::Text& uiLabel(engine::World& world, std::string name, engine::Transform& parent, engine::Vec2 position,
                      engine::Vec2 size, std::string text, int fontSize) {
  auto& label = uiElement(world, std::move(name), parent, position, size).addComponent<engine::Text>();
  label.setText(std::move(text));
  label.setFontSize(fontSize);
  // Centring keeps text of changing length, such as a percentage, balanced about the label's
  // position.
  label.setAlignment(engine::TextAnchor::MiddleCenter);
  return label;
}

engine::Slider& uiBar(engine::World& world, std::string name, engine::Transform& parent, engine::Vec2 position,
                      engine::Vec2 size, float min, float max) {
  engine::GameObject& bar = uiElement(world, std::move(name), parent, position, size);
  // The bar's picture ignores pointer hits, so it does not catch touches meant for something
  // behind it.
  bar.addComponent<engine::Image>().setRaycastTarget(false);
  auto& slider = bar.addComponent<engine::Slider>();
  slider.setMaxValue(max);
  slider.setMinValue(min);
  slider.setInteractable(false);
  return slider;
}

}  // namespace game::scenes
