/*
 * Rewrites the ambient intensity on every update from the player's isAwake flag, so a value set
 * elsewhere lasts only until the next update. A missing player manager counts as asleep.
 */
#include "game/rooms/LightsManager.h"

#include "engine/render/RenderSettings.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/rooms/LightToggle.h"

namespace game {

void LightsManager::onStart() { followSleep(); }

void LightsManager::onUpdate() { followSleep(); }

void LightsManager::followSleep() {
  const PlayerManager* player = Managers::Player();
  const bool awake = player && player->isAwake;
  engine::RenderSettings::setAmbientIntensity(awake ? LightToggle::ambientIntensityON : LightToggle::ambientIntensityOFF);
}

}  // namespace game
