#pragma once
#include <cstdint>

namespace engine {

// The clocks of a world. Game time is scaled, real time is not; inside physics hooks and
// contact events deltaTime() reads as the physics step.
class Time {
public:
  static constexpr float kPhysicsStep = 0.02f;
  static constexpr float kMaxPhysicsPerFrame = 0.1f;

  double time() const { return time_; }
  double realtime() const { return realtime_; }
  float deltaTime() const { return inPhysics_ ? kPhysicsStep : delta_; }
  float unscaledDeltaTime() const { return unscaledDelta_; }
  float fixedDeltaTime() const { return kPhysicsStep; }
  // Game time counted by physics steps.
  double fixedTime() const { return double(physicsSteps_) * kPhysicsStep; }
  uint64_t physicsSteps() const { return physicsSteps_; }
  uint64_t frameCount() const { return frame_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  bool inPhysicsStep() const { return inPhysics_; }

private:
  friend class World;
  double time_ = 0, realtime_ = 0;
  float delta_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
  uint64_t frame_ = 0, physicsSteps_ = 0;
  bool inPhysics_ = false;
};

}  // namespace engine
