#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class World;
}  // namespace engine

namespace game {

// One "Z z z" of the sleeping effect: it drifts up from the sleeping pet's head, fades and
// rests. The room manager sends one every 0.7 s and removes them all (tag "ZZZ") on waking.
// A night's Z's come from a few kept objects under "SleepingZs" (a Z lives 2.1 s, so three
// are in the air at once): a sleeping pet makes no new objects after its first Z's.
class SleepingZ : public engine::Component {
public:
  static constexpr const char* kTag = "ZZZ";
  static constexpr const char* kPoolName = "SleepingZs";
  static constexpr float kLifetime = 2.1f;
  static constexpr engine::Vec3 kRise{0.35f, 0.8f, 0};  // world units a second

  // Above the head of `pet`, in the pet's scale: a resting Z again, or a new one.
  static engine::GameObject& spawn(engine::World& world, const engine::GameObject& pet);

  void onUpdate() override;

private:
  static engine::GameObject& restingOrNew(engine::World& world);

  engine::SpriteRenderer* sprite_ = nullptr;
  float age_ = 0;
};

}  // namespace game
