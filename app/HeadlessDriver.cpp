#include "app/HeadlessDriver.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace app {

void HeadlessDriver::frame() { world_.tick(1.f / 60); }

void HeadlessDriver::pointer(engine::Vec2 screen, bool held) { world_.system<engine::Input>().setPointer(screen, held); }

void HeadlessDriver::backKey() { world_.system<engine::Input>().pressBack(); }

void HeadlessDriver::focus(bool focused) { world_.postFocus(focused); }

}  // namespace app
