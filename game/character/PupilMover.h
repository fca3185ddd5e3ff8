#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "game/character/KitchenTracker.h"

namespace engine {
class Transform;
struct Material;
}  // namespace engine

namespace game {

// Slides a pupil (the main-texture offset of its eye material) while the pet is fed and the
// finger is down: a hungry pet's pupils follow the finger in a small box, a full one's in a
// wider one; they centre again the frame the finger lifts.
//
// The formulas' box was fitted to a face whose eye looked straight ahead at a finger 1.84
// units left of and 0.13 below it, so the point is measured from `eye` and moved by that much.
// Our renderer draws a picture moved against its offset and our two eye pictures are not
// mirrored, so both materials get the box's horizontal value turned round (-u): the pupils
// go the way the finger goes.
class PupilMover : public KitchenTracker {
public:
  engine::Vec3 LookingMouse{};
  std::shared_ptr<engine::Material> materijal;
  engine::Transform* eye = nullptr;

  static constexpr float kNear = 10;
  static constexpr float kFar = 25;
  static constexpr engine::Vec2 kStraightAhead{-20 * 0.09218267f, -20 * 0.0065f};
  // The boxes, for a point measured as the formulas expect.
  static engine::Vec2 hungryOffset(engine::Vec2 p);
  static engine::Vec2 fullOffset(engine::Vec2 p);

  // What the formula gave last, with this member's horizontal sign.
  engine::Vec2 offset() const { return offset_; }

  void onLateUpdate() override;
  void onDisable() override;

protected:
  PupilMover(KitchenGate gate, float horizontalSign, float fullPressDistance)
      : KitchenTracker(gate), sign_(horizontalSign), fullPressDistance_(fullPressDistance) {}

private:
  void follow(float distance, bool hungryBox);
  void apply(engine::Vec2 offset);

  float sign_;
  float fullPressDistance_;
  engine::Vec2 offset_{};
};

}  // namespace game
