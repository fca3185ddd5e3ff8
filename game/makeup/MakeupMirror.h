#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The living room's mirror: a tap takes the pet to the makeup scene, while nothing else holds
// the house (a panel, the level-up splash, arranging or dressing, a sleeping or talking pet).
class MakeupMirror : public engine::Component {
public:
  // On the mirror: a box over its picture and this component.
  static MakeupMirror& attach(engine::GameObject& mirror);

  void onPointerDown(const engine::PointerEvent& e) override;

private:
  static bool houseBusy();
};

}  // namespace game
