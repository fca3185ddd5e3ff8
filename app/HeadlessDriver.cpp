#include "app/HeadlessDriver.h"

#include "app/StopSignals.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace app {

// A stop signal ends the run at the next frame, as a closed window would end it.
void HeadlessDriver::frame() {
  if (StopSignals::received() && !world_.hasQuit() && !world_.quitPosted()) world_.postQuit();
  world_.tick(1.f / 60);
}

void HeadlessDriver::pointer(engine::Vec2 screen, bool held) { world_.system<engine::Input>().setPointer(screen, held); }

void HeadlessDriver::backKey() { world_.system<engine::Input>().pressBack(); }

void HeadlessDriver::focus(bool focused) { world_.postFocus(focused); }

}  // namespace app
