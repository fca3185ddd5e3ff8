#include "game/core/Loading1.h"

namespace game {

// The spinner stays and the button stays hidden until the main scene takes over.
engine::Routine Loading1::WaitSec() {
  setShown(ButtonClick, false);
  loadMainScene(true);
  co_await engine::wait::seconds(1);
}

}  // namespace game
