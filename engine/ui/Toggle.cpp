/*
 * Stores the new state before invoking the listeners, so handlers reading isOn() see it.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  onValueChanged_.invoke(isOn_);
}

}  // namespace engine
