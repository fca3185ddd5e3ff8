#pragma once
#include "engine/core/Component.h"

namespace game {

// A short push of the object's body: down at once, and back up a second later, so it slides a
// little way and stops (a sweat drop running down).
class Moving : public engine::Component {
public:
  void onCreate() override;
  engine::Routine WaithAndMove(float time);
};

}  // namespace game
