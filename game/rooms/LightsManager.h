#pragma once
#include "engine/core/Component.h"

namespace game {

// Keeps the scene's ambient light in line with the pet's sleep.
class LightsManager : public engine::Component {
public:
  void onStart() override;
  void onUpdate() override;

private:
  static void followSleep();
};

}  // namespace game
