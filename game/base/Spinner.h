#pragma once
#include "engine/core/Component.h"

namespace game::scenes {

// Turns its object about the screen axis at a steady rate: the loading dots, the light rays
// behind a celebration. Negative degrees turn clockwise, as a loading spinner does. Given a
// step, the object shows the angle in whole steps: a large slow picture whose turn would move
// its pixels by less than a step's worth is not turned anew on every frame.
class Spinner : public engine::Component {
public:
  explicit Spinner(float degreesPerSecond, float stepDegrees = 0)
      : degreesPerSecond_(degreesPerSecond), stepDegrees_(stepDegrees) {}

  float degreesPerSecond() const { return degreesPerSecond_; }
  // The angle the spinner has reached, 0..360.
  float angle() const { return angle_; }

  void onUpdate() override;

private:
  float degreesPerSecond_;
  float stepDegrees_;
  float angle_ = 0;
};

}  // namespace game::scenes
