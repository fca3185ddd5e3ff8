/*
 * Connects animated property names to renderer components. RenderBinders::registerAll hands
 * AnimationProperties three functions; each looks up a component on the object and returns a
 * PropertyTarget whose setter writes to it, or an empty target when the component or field does
 * not fit. The setters hold plain pointers, so they must not run once the renderer is gone.
 */
#include "engine/render/RenderBinders.h"

#include "engine/animation/AnimationProperties.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace engine {
namespace {

float Color::* channelOf(std::string_view field) {
  if (field == "r") return &Color::r;
  if (field == "g") return &Color::g;
  if (field == "b") return &Color::b;
  if (field == "a") return &Color::a;
  return nullptr;
}

// A colour that lives on a renderer with a getter and a setter.
template <class R>
PropertyTarget colorOn(R* renderer, float Color::* channel) {
  PropertyTarget target;
  target.owner = renderer;
  target.setNumber = [renderer, channel](float v) {
    // Reads the current colour at each write, so a clip driving one channel leaves the other three
    // as they are.
    Color c = renderer->color();
    c.*channel = v;
    renderer->setColor(c);
  };
  return target;
}

PropertyTarget colorTarget(GameObject& object, std::string_view field) {
  float Color::* channel = channelOf(field);
  if (!channel) return {};
  // The first match wins: with both a sprite and a label on the object, the sprite alone is
  // coloured.
  if (auto* sprite = object.getComponent<SpriteRenderer>()) return colorOn(sprite, channel);
  if (auto* label = object.getComponent<TextLabel>()) return colorOn(label, channel);
  if (auto* quad = object.getComponent<QuadRenderer>(); quad && quad->material()) {
    PropertyTarget target;
    target.owner = quad;
    target.setNumber = [quad, channel](float v) {
      // Looks the material up at each write, since it may have been replaced or cleared after
      // binding.
      if (quad->material()) quad->material()->color.*channel = v;
    };
    return target;
  }
  return {};
}

PropertyTarget spriteTarget(GameObject& object, std::string_view field) {
  auto* sprite = object.getComponent<SpriteRenderer>();
  if (!sprite || !field.empty()) return {};
  PropertyTarget target;
  target.owner = sprite;
  target.stepped = true;
  target.setName = [sprite](const std::string& name) {
    // Setting the name already shown is skipped.
    if (name != sprite->spriteName()) sprite->setSprite(name);
  };
  return target;
}
// "camera.size": the half height an orthographic camera shows, so a clip can zoom.
PropertyTarget cameraTarget(GameObject& object, std::string_view field) {
  auto* camera = object.getComponent<Camera>();
  if (!camera || field != "size") return {};
  PropertyTarget target;
  target.owner = camera;
  target.setNumber = [camera](float v) { camera->setOrthographicSize(v); };
  return target;
}

}  // namespace

void RenderBinders::registerAll() {
  AnimationProperties::registerBinder("camera", cameraTarget);
  AnimationProperties::registerBinder("color", colorTarget);
  AnimationProperties::registerBinder("sprite", spriteTarget);
}

}  // namespace engine
