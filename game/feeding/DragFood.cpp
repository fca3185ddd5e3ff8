/*
 * Lets the player drag a food to the pet and sends it home afterwards. A press records the food's
 * name, shows the mouth collider and starts the pet's animation; a drag moves the food under the
 * pointer; a release sets _canEat for a short window, after which the food glides back or, if its
 * picture is gone by then, the inventory refills the row. _canEat and FoodName are static, so all
 * foods share them.
 */
#include "game/feeding/DragFood.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/data/InventoryManager.h"
#include "game/rooms/CareGuards.h"
#include "game/needs/EatManager.h"

namespace game {

bool DragFood::_canEat = false;
std::string DragFood::FoodName;

void DragFood::resetStatics() {
  _canEat = false;
  FoodName.clear();
}

void DragFood::onCreate() { _startPosition = transform().position(); }

void DragFood::onStart() { _anim = care::petAnimator(); }

bool DragFood::holdsFood() const {
  const auto* picture = gameObject().getComponent<engine::SpriteRenderer>();
  return picture && picture->enabled();
}

void DragFood::showMouth(bool shown) const {
  const PlayerManager* player = Managers::Player();
  if (player && player->eatCollider) player->eatCollider->setActive(shown);
}

void DragFood::onPointerDown(const engine::PointerEvent& e) {
  FoodName = gameObject().name();
  _canEat = false;
  // While the pet talks, the mouth and the animation are left alone, but the grip below still
  // happens, so the food can be dragged.
  if (care::talking()) {
    engine::Log::info("Neprekidajslusaprica");
  } else {
    if (!care::levelUpShown() && !care::quitPanelShown() && holdsFood()) {
      showMouth(true);
      const EatManager* eat = Managers::Player() ? Managers::Player()->eat : nullptr;
      if (_anim) _anim->Play(eat && eat->value < kFull ? "Eat First" : "NoEat");
    }
    if (!holdsFood() && !care::paused() && !care::arrangementOn() && !care::levelUpShown() && _anim)
      _anim->Play("1_Idle");
  }
  // A food flying home is caught where it is.
  stopRoutine(_retrunToStart);
  if (const engine::Camera* camera = engine::Camera::main(world())) {
    anchor_.grip(*camera, transform().position(), e.position);
    // The depth at the grip is the base for the limit in onPointerDrag, so each drag measures its
    // own push.
    restDepth_ = anchor_._screenPoint.z;
  }
}

void DragFood::onPointerDrag(const engine::PointerEvent& e) {
  if (care::paused() || care::levelUpShown()) return;
  const engine::Camera* camera = engine::Camera::main(world());
  if (!camera) return;
  const engine::Vec3 under = anchor_.under(*camera, e.position);
  _canEat = false;
  // Each drag event pushes the food deeper by the frame time, about one unit per second of steady
  // dragging, until it passes deepest beyond the grip depth.
  if (anchor_._screenPoint.z <= restDepth_ + deepest) anchor_._screenPoint.z += time().deltaTime();
  // At or below lowestY the food stays at its last position instead of following the pointer.
  if (under.y + anchor_._offset.y > lowestY) transform().setPosition(anchor_.under(*camera, e.position) + anchor_._offset);
}

void DragFood::onPointerUp(const engine::PointerEvent&) {
  _canEat = true;
  startRoutine(WaithCollider(), "WaithCollider");
  startRoutine(JedeWait(), "JedeWait");
}

engine::Routine DragFood::WaithCollider() {
  co_await engine::wait::seconds(kEatWindow);
  _canEat = false;
  // A picture still showing after the window means the food was not eaten.
  if (holdsFood()) {
    _retrunToStart = startRoutine(MoveFromTo(transform(), transform().position(), _startPosition, retrunSpeed, kShortGlide));
  } else {
    // The emptied object returns to its place at once, with no glide, before the inventory fills
    // the row again.
    transform().setPosition(_startPosition);
    if (InventoryManager* inventory = Managers::Inventory()) {
      inventory->InstantiateItem();
      inventory->FillEmptySlots();
    }
  }
  showMouth(false);
}

engine::Routine DragFood::JedeWait() {
  // The state is read once, at release; the waits below do not look at it again.
  const std::string state = _anim ? _anim->currentStateName() : std::string();
  if (state == "NoEat") {
    co_await engine::wait::seconds(0.1f);
    if (_anim) _anim->Play("NoLag");
  } else if (state == "EatFirstLoop") {
    co_await engine::wait::seconds(0.1f);
    if (_anim) _anim->Play("Eat Lag");
  } else if (state == "EatSecond") {
    co_await engine::wait::seconds(0.4f);
  }
}

}  // namespace game
