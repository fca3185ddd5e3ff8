/*
 * Forwards a press on a lock to the live shop's Buy with Broj.
 */
#include "game/makeup/OpenBuy.h"

#include "game/makeup/SminkanjeManager.h"

namespace game {

void OpenBuy::onPointerDown(const engine::PointerEvent&) {
  if (SminkanjeManager* shop = SminkanjeManager::instance) shop->Buy(Broj);
}

}  // namespace game
