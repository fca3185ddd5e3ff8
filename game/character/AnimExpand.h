#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace game {

// The settings button opening out: its halo spreads round the gear while the pop-up is open
// and folds away when it closes, when the console in the living room answers again. A pop-up
// closed another way (the back key) folds it too.
class AnimExpand : public engine::Component {
public:
  engine::Animator* animator = nullptr;  // the button's own
  const engine::GameObject* popUp = nullptr;  // the settings pop-up the button opens

  void onClick();
  void onSecondClick();
  void onUpdate() override;

  ENGINE_OPERATIONS(AnimExpand, ENGINE_OP(onClick), ENGINE_OP(onSecondClick))

private:
  void fold();

  bool open_ = false;
};

}  // namespace game
