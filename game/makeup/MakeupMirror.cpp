/*
 * Turns a press on the mirror into a move to the makeup scene, unless houseBusy finds something
 * that holds the house.
 */
#include "game/makeup/MakeupMirror.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/Managers.h"
#include "game/base/WardrobeView.h"
#include "game/rooms/CareGuards.h"
#include "game/rooms/RoomManager.h"

namespace game {

MakeupMirror& MakeupMirror::attach(engine::GameObject& mirror) {
  // The box takes its size from the picture, so the picture must be set before attach; without one
  // the mirror gets no collider here.
  if (const auto* picture = mirror.getComponent<engine::SpriteRenderer>()) {
    const engine::Vec2 size = picture->size();
    mirror.addComponent<engine::BoxCollider>(engine::Vec3{size.x, size.y, 1});
  }
  return mirror.addComponent<MakeupMirror>();
}

bool MakeupMirror::houseBusy() {
  // A missing wardrobe view counts as not dressing, so it does not block the tap.
  const WardrobeView* wardrobe = Managers::wardrobeView();
  return care::paused() || care::quitPanelShown() || care::levelUpShown() || care::arrangementOn() ||
         (wardrobe && wardrobe->isActiveWarderobe) || !care::petAwake() || care::talking();
}

void MakeupMirror::onPointerDown(const engine::PointerEvent&) {
  if (houseBusy()) return;
  if (RoomManager* room = Managers::Room()) room->gotosminka();
}

}  // namespace game
