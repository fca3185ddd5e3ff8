#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// A watch-video button's holder: each time it is shown, the button appears only while a
// rewarded video is ready.
class DugmeVideo : public engine::Component {
public:
  engine::GameObject* Dugme = nullptr;

  void onEnable() override;
};

}  // namespace game
