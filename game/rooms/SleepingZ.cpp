/*
 * Runs the sleeping effect on a small pool of sprites. spawn takes an inactive child of the pool
 * object or builds a new one, resets it and switches it on; onUpdate moves and fades it until its
 * age reaches kLifetime, then switches it off. Being inactive is thus what marks a Z as free.
 */
#include "game/rooms/SleepingZ.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

// Above the head of the standing pet, whose origin is at its feet.
constexpr engine::Vec3 kHeadOffset{0.9f, 4.6f, -0.5f};
constexpr int kSortingOrder = 30;  // over the pet and the bed

}  // namespace

engine::GameObject& SleepingZ::restingOrNew(engine::World& world) {
  engine::GameObject* pool = world.find(kPoolName);
  if (!pool) pool = &world.createObject(kPoolName);
  for (engine::Transform* child : pool->transform().children())
    if (!child->gameObject().activeSelf() && !child->gameObject().isDestroyed()) return child->gameObject();
  engine::GameObject& z = world.createObject("ZZZ", &pool->transform());
  z.setTag(kTag);
  auto& sprite = z.addComponent<engine::SpriteRenderer>();
  sprite.setSprite("props/zzz");
  sprite.setSortingOrder(kSortingOrder);
  z.addComponent<SleepingZ>().sprite_ = &sprite;
  return z;
}

engine::GameObject& SleepingZ::spawn(engine::World& world, const engine::GameObject& pet) {
  engine::GameObject& z = restingOrNew(world);
  const engine::Transform& at = pet.transform();
  const engine::Vec3 scale = at.lossyScale();
  z.transform().setPosition(at.position() + kHeadOffset.scaled(scale));
  z.transform().setLocalScale(scale * 0.6f);
  auto* self = z.getComponent<SleepingZ>();
  // A reused Z still has the age that ended its last flight; without this reset its next update
  // would switch it off again.
  self->age_ = 0;
  self->sprite_->setColor(engine::Color::white());
  z.setActive(true);
  return z;
}

void SleepingZ::onUpdate() {
  const float dt = time().deltaTime();
  age_ += dt;
  if (age_ >= kLifetime) {
    gameObject().setActive(false);
    return;
  }
  transform().translate(kRise * dt);
  // Alpha falls evenly with age: at 1.05 of 2.1 seconds it is 0.5.
  if (sprite_) sprite_->setColor({1, 1, 1, 1 - age_ / kLifetime});
}

}  // namespace game
