#pragma once
#include "engine/core/Component.h"

namespace game {

// Removes its object 1.5 seconds after it first becomes active.
class destroyz : public engine::Component {
public:
  static constexpr float kLifetime = 1.5f;

  void onStart() override;
  engine::Routine Destroys(float time);
};

}  // namespace game
