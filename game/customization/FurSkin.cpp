#include "game/customization/FurSkin.h"

#include "engine/render/PuppetRenderer.h"
#include "engine/resources/Material.h"

namespace game {

// A pointer comparison a frame; the parts are measured again only when the fur changed.
void FurSkin::onLateUpdate() {
  if (!fur || !puppet || fur->mainTexture == worn_) return;
  worn_ = fur->mainTexture;
  puppet->reskin(worn_);
}

}  // namespace game
