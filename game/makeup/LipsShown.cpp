/*
 * Each late update switches the lips on or off by their material's alpha. The component sits on
 * the character, so it keeps running while the lips are off.
 */
#include "game/makeup/LipsShown.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Material.h"
#include "engine/resources/Resources.h"

namespace game {

namespace {
// The alpha must be above this; exactly 0.02 still counts as bare.
constexpr float kVisible = 0.02f;
}

LipsShown& LipsShown::attach(engine::GameObject& character) {
  auto& shown = character.addComponent<LipsShown>();
  shown.lipstick = engine::Resources::material("usta");
  if (engine::Transform* part = character.transform().find("body/head/lips")) shown.lips = &part->gameObject();
  return shown;
}

void LipsShown::onLateUpdate() {
  if (!lipstick || !lips) return;
  const bool worn = lipstick->color.a > kVisible;
  if (lips->activeSelf() != worn) lips->setActive(worn);
}

}  // namespace game
