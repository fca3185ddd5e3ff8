#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// On or off; a click flips it. Listeners hear the state only when it really changes.
class Toggle : public Selectable {
public:
  bool isOn() const { return isOn_; }
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on) { isOn_ = on; }
  UiEvent<bool>& onValueChanged() { return onValueChanged_; }

protected:
  void clicked() override { setIsOn(!isOn_); }

private:
  bool isOn_ = false;
  UiEvent<bool> onValueChanged_;
};

}  // namespace engine
