/*
 * Builds canvases, labels, pictures and bars as objects in a given world, and gives buttons a
 * shared click sound. uiLabel, uiPicture and uiBar start from uiElement, which makes a child with
 * a placed and sized rectangle, and then add what is drawn to it. uiCaption restyles a uiLabel,
 * and uiBar nests a second element as its fill. Each builder returns a reference to what it made,
 * so the caller can go on configuring it.
 */
#include "game/base/UiParts.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/base/HudStyle.h"

namespace game::scenes {
namespace {
constexpr const char* kClickSourceName = "UiClickSound";
constexpr float kClickVolume = 0.7f;

// Looks the source up by object name and creates it on first use, so later buttons in the same
// world share it. The name is the only link between calls: renaming the object at run time would
// make the next call build another source.
engine::AudioSource& clickSource(engine::World& world) {
  if (engine::GameObject* existing = world.findAny(kClickSourceName))
    if (auto* source = existing->getComponent<engine::AudioSource>()) return *source;
  auto& source = world.createObject(kClickSourceName).addComponent<engine::AudioSource>();
  // The recipe is loaded only when the source is created, not once for each button.
  source.setClip(engine::SoundRecipe::loadClip(engine::Resources::assetRoot() / "sound" / "click.json"));
  source.setVolume(kClickVolume);
  return source;
}
}  // namespace

engine::GameObject& uiCanvas(engine::World& world, std::string name, int sortOrder) {
  engine::GameObject& root = world.createObject(std::move(name));
  root.addComponent<engine::RectTransform>();
  root.addComponent<engine::Canvas>().setSortOrder(sortOrder);
  return root;
}

engine::GameObject& uiElement(engine::World& world, std::string name, engine::Transform& parent, engine::Vec2 position,
                              engine::Vec2 size) {
  engine::GameObject& element = world.createObject(std::move(name), &parent);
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
  label.setAlignment(engine::TextAnchor::MiddleCenter);
  return label;
}

engine::Image& uiImage(engine::GameObject& object, std::string sprite, bool raycastTarget) {
  auto& image = object.addComponent<engine::Image>();
  image.setSprite(std::move(sprite));
  image.setPreserveAspect(true);
  image.setRaycastTarget(raycastTarget);
  return image;
}

engine::Text& uiCaption(engine::World& world, std::string name, engine::GameObject& parent, engine::Vec2 position,
                        engine::Vec2 size, int fontSize, engine::TextAnchor alignment) {
  // uiLabel centres its text, so the caption's own alignment has to be set after this call to win.
  engine::Text& text = uiLabel(world, std::move(name), parent.transform(), position, size, {}, fontSize);
  text.setAlignment(alignment);
  text.setColor(kHudInk);
  text.setBold(true);
  return text;
}

engine::Image& uiPicture(engine::World& world, std::string name, engine::Transform& parent, engine::Vec2 position,
                         engine::Vec2 size, std::string sprite) {
  auto& image = uiElement(world, std::move(name), parent, position, size).addComponent<engine::Image>();
  image.setSprite(std::move(sprite));
  image.setPreserveAspect(true);
  image.setRaycastTarget(false);
  return image;
}

engine::Slider& uiBar(engine::World& world, std::string name, engine::Transform& parent, engine::Vec2 position,
                      engine::Vec2 size, float min, float max, const BarLook& look) {
  engine::GameObject& bar = uiElement(world, std::move(name), parent, position, size);
  auto& frame = bar.addComponent<engine::Image>();
  frame.setSprite(look.frame);
  frame.setRaycastTarget(false);
  // Each axis is scaled on its own: a 400 x 60 bar with a fillShare of {0.9, 0.5} gets a 360 x 30
  // fill.
  const engine::Vec2 fillSize{size.x * look.fillShare.x, size.y * look.fillShare.y};
  auto& fill = uiElement(world, "Fill", bar.transform(), {0, 0}, fillSize).addComponent<engine::Image>();
  fill.setSprite(look.fill);
  fill.setRaycastTarget(false);
  auto& slider = bar.addComponent<engine::Slider>();
  slider.setMaxValue(max);
  slider.setMinValue(min);
  slider.setInteractable(false);
  // Read-only, yet not greyed out as a disabled control would be.
  slider.setColors(engine::Color::white(), engine::Color::white(), engine::Color::white());
  return slider;
}

void addClickSound(engine::Button& button) {
  engine::AudioSource& source = clickSource(button.world());
  // The capture refers to the AudioSource itself, not to the local name, so it stays valid after
  // this function returns, but the source must outlive the button's handler. The clip is read at
  // each press, so replacing it on the source changes the sound of all buttons wired here.
  button.addClick([&source] { source.playOneShot(source.clip()); });
}

}  // namespace game::scenes
