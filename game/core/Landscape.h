#pragma once
#include "engine/core/Component.h"

namespace game {

// Turns the screen to landscape for the scene it sits in.
class Landscape : public engine::Component {
public:
  void onCreate() override;
};

}  // namespace game
