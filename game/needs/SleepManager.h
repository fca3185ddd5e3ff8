#pragma once
#include "game/needs/NeedMeter.h"

namespace engine {
class SphereCollider;
}

namespace game {

// The sleep meter: it rises while the pet sleeps with the light off and falls while it is
// awake. The light switch is offered only while the pet could use some sleep.
class SleepManager : public NeedMeter {
public:
  // The bedroom lamp's touch volume.
  engine::SphereCollider* lampa = nullptr;

  void IncSleepValue();
  void DecSleepValue();
  // Follows the pet's isAwake: falling while awake, rising while asleep; stores isAwake.
  void IncDecSleepValue();

  void onUpdate() override;

  ENGINE_OPERATIONS(SleepManager, ENGINE_OP(IncSleepValue), ENGINE_OP(DecSleepValue), ENGINE_OP(IncDecSleepValue))

protected:
  void afterDecStep() override;

private:
  void offerLightSwitch();
  void showSleepinessOnCharacter();
};

}  // namespace game
