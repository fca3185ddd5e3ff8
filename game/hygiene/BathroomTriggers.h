#pragma once
// The small trigger volumes of the bathroom.
#include "engine/core/Component.h"

namespace game {

// The shower floor: drops and stray bubbles that reach it are gone.
class BubbleDestroyer : public engine::Component {
public:
  void onTriggerEnter(engine::Collider& other) override;
};

// A bubble reaching it can no longer be touched.
class DestroySoap : public engine::Component {
public:
  void onTriggerEnter(engine::Collider& other) override;
};

// Set while a bubble of foam is inside its volume; every instance shares the one flag.
class ParticleCollider : public engine::Component {
public:
  static bool _ParticleCollider;
  static void resetStatics() { _ParticleCollider = false; }
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
};

// Shrinks away while foam is in a ParticleCollider's volume, and is gone once small.
class fade : public engine::Component {
public:
  static constexpr float kShrinkPerSecond = 15;
  static constexpr float kGoneBelow = 2;
  void onUpdate() override;
};

}  // namespace game
