#pragma once
#include "engine/core/Component.h"

namespace game::scenes {

// Turns its object about the screen axis at a steady rate: the loading dots, the light rays
// behind a celebration. Negative degrees turn clockwise, as a loading spinner does.
class Spinner : public engine::Component {
public:
  explicit Spinner(float degreesPerSecond) : degreesPerSecond_(degreesPerSecond) {}

  float degreesPerSecond() const { return degreesPerSecond_; }
  // The angle the spinner has reached, 0..360.
  float angle() const { return angle_; }

  void onUpdate() override;

private:
  float degreesPerSecond_;
  float angle_ = 0;
};

}  // namespace game::scenes
