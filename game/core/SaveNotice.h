#pragma once
#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

// Tells the player, on the title screen, what became of the saved game when it could not be
// used as it was (set aside as damaged, readable only, or not kept at all). Shown only then;
// the player closes it with its button.
class SaveNotice : public engine::Component {
public:
  engine::Text* message = nullptr;

  void onCreate() override;
  void Close();

  ENGINE_OPERATIONS(SaveNotice, ENGINE_OP(Close))
};

}  // namespace game
