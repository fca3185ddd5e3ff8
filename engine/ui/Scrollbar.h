#pragma once
#include "engine/ui/SlidingControl.h"

namespace engine {

// A value 0..1 shown as a handle that takes `size` of the bar; dragging moves the handle's
// centre to the pointer.
class Scrollbar : public SlidingControl {
public:
  static constexpr float kDefaultSize = 0.2f;

  float size() const { return size_; }
  // Clamped to 0..1; a size that is not a number is refused with a log line.
  void setSize(float size);

protected:
  float constrain(float value) const override;
  float valueAtFraction(float fraction) const override;

private:
  float size_ = kDefaultSize;
};

}  // namespace engine
