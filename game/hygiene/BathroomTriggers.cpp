/*
 * Answers the bathroom's trigger contacts, telling water drops from foam bubbles by tag. One
 * volume ends drops and destroys bubbles, another switches off a bubble's box, and a third keeps a
 * static flag that fade polls on its updates. Contact and shrinking meet only through that shared
 * flag.
 */
#include "game/hygiene/BathroomTriggers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics3d/Collider.h"
#include "game/rooms/CareGuards.h"
#include "game/hygiene/SoapBubbles.h"
#include "game/hygiene/WaterDrop.h"

namespace game {

bool ParticleCollider::_ParticleCollider = false;

void BubbleDestroyer::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  // Drops belong to the shower's pool, so they are ended here, not destroyed like the bubbles.
  if (object.compareTag("Unistivac"))
    WaterDrop::end(object);
  else if (object.compareTag(care::kBubbleTag))
    world().destroy(object);
}

void DestroySoap::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag(care::kBubbleTag)) bubbles::setTouchable(other.gameObject(), false);
}

void ParticleCollider::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag(care::kBubbleTag)) _ParticleCollider = true;
}

void ParticleCollider::onTriggerExit(engine::Collider& other) {
  if (other.gameObject().compareTag(care::kBubbleTag)) _ParticleCollider = false;
}

void fade::onUpdate() {
  if (!ParticleCollider::_ParticleCollider) return;
  // Scaling by frame time keeps the pace even: from scale 10, shrinking below 2 takes (10 - 2) /
  // 15, about 0.53 s of foam contact.
  const float shrink = kShrinkPerSecond * time().deltaTime();
  const engine::Vec3 s = transform().localScale();
  transform().setLocalScale({s.x - shrink, s.y - shrink, s.z - shrink});
  if (transform().localScale().x < kGoneBelow) world().destroy(gameObject());
}

}  // namespace game
