/*
 * Reads Ads::IHaveWW once per enable; a later change of the flag is not followed until the next
 * enable.
 */
#include "game/plugin/DugmeVideo.h"

#include "engine/core/GameObject.h"
#include "game/plugin/Ads.h"

namespace game {

void DugmeVideo::onEnable() {
  if (Dugme) Dugme->setActive(Ads::IHaveWW);
}

}  // namespace game
