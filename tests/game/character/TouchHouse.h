#pragma once
// The real house with a finger on the pet: presses, holds and releases on its touch areas,
// aimed at the centre of each area's box as the camera sees it.
#include "../RoomTestHouse.h"
#include "engine/backend/headless/Harness.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Camera.h"

namespace rooms_test {

class TouchHouse : public RoomHouse {
protected:
  // `towardTop` moves the point up the box by that share of its height (the head's centre is
  // between the eyes, which answer for themselves).
  engine::Vec2 screenOf(engine::GameObject& area, float towardTop = 0) const {
    engine::Vec3 local{};
    if (const auto* box = area.getComponent<engine::BoxCollider>()) local = box->center() + engine::Vec3{0, box->size().y * towardTop, 0};
    const engine::Vec3 world = area.transform().transformPoint(local);
    const engine::Vec3 screen = engine::Camera::main(game.world())->worldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  void press(engine::GameObject& area, float towardTop = 0) {
    game.harness().press(screenOf(area, towardTop));
    game.step(1);
  }
  void release() {
    game.harness().release();
    game.step(1);
  }
  // Press, one frame held, release: the state the pet went into.
  std::string tap(engine::GameObject& area, float towardTop = 0) {
    press(area, towardTop);
    release();
    return game.animator().currentStateName();
  }
  std::string tapHead() { return tap(*room().headCollider, 0.38f); }
  void wait(float seconds) { game.run(seconds, 0.02f); }
};

}  // namespace rooms_test
