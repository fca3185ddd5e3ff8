#pragma once
#include "app/ScriptDriver.h"

namespace engine {
class World;
}

namespace app {

// Plays a script into a world without a window: the pointer and the back key through the
// world's Input, focus as the platform would post it, 1/60 s a frame; a stop signal
// (StopSignals) as the window's close.
class HeadlessDriver : public ScriptDriver {
public:
  explicit HeadlessDriver(engine::World& world) : world_(world) {}

  void frame() override;
  void pointer(engine::Vec2 screen, bool held) override;
  void backKey() override;
  void focus(bool focused) override;

private:
  engine::World& world_;
};

}  // namespace app
