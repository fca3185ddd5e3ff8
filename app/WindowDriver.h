#pragma once
#include "app/ScriptDriver.h"

namespace engine {
class SdlApp;
}

namespace app {

// Plays a script into the window through its own events (mouse, Escape, window focus), so the
// game sees what a player's hand would make.
class WindowDriver : public ScriptDriver {
public:
  explicit WindowDriver(engine::SdlApp& app) : app_(app) {}

  void frame() override;
  void pointer(engine::Vec2 screen, bool held) override;
  void backKey() override;
  void focus(bool focused) override;

private:
  engine::SdlApp& app_;
  bool held_ = false;
};

}  // namespace app
