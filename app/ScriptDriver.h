#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace app {

class ShiftedClock;

// How an input script reaches the game: through a window's own events or straight into a
// headless world. Every action is seen at the next frame, as a player's would be.
class ScriptDriver {
public:
  virtual ~ScriptDriver() = default;

  // One frame of 1/60 s.
  virtual void frame() = 0;
  // The pointer at a screen point (pixels, origin bottom-left), held down or not.
  virtual void pointer(engine::Vec2 screen, bool held) = 0;
  // The back key pressed and released (Escape on the desktop).
  virtual void backKey() = 0;
  // The app loses or regains focus.
  virtual void focus(bool focused) = 0;

  // The device clock the script may move on; none refuses clock steps.
  void setClock(ShiftedClock* clock) { clock_ = clock; }
  ShiftedClock* clock() const { return clock_; }

private:
  ShiftedClock* clock_ = nullptr;
};

}  // namespace app
