#pragma once
#include "engine/ui/SlidingControl.h"

namespace engine {

// A value between a minimum and a maximum, optionally whole numbers only; pressing or
// dragging on the slider's box sets it from the pointer.
class Slider : public SlidingControl {
public:
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // A limit that is not a number is refused with a log line. The value moves inside the
  // new limits, and listeners hear it when it moves.
  void setMinValue(float min);
  void setMaxValue(float max);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool whole);

  // 0 at the minimum, 1 at the maximum; 0 when the two are equal.
  float normalizedValue() const;
  void setNormalizedValue(float fraction);

protected:
  float constrain(float value) const override;
  float valueAtFraction(float fraction) const override;

private:
  bool acceptLimit(float limit) const;

  float min_ = 0;
  float max_ = 1;
  bool wholeNumbers_ = false;
};

}  // namespace engine
