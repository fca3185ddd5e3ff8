/*
 * Creates the object that RewardBreak's callback is addressed to by name, unless one with that
 * name already exists.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/plugin/Ads.h"
#include "game/plugin/PluginScenes.h"

namespace game::scenes {

void buildAdsObject(engine::World& world) {
  if (world.findAny(Ads::kObjectName)) return;
  world.createObject(Ads::kObjectName).addComponent<Ads>();
}

}  // namespace game::scenes
