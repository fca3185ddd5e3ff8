#pragma once
#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/input/ButtonLatch.h"
#include "engine/input/PointerRouter.h"

namespace engine {

class World;

// The pointer (a finger or the mouse) and the back key. The backend reports them whenever it
// likes; the world samples them once per frame, in its input phase, and routes the pointer to
// the object under it (see PointerRouter). The state of a frame holds from that phase until the
// next frame's, so update, animation and late-update hooks all see it; physics-step hooks,
// which come before the input phase, still see the previous frame's.
class Input : public System {
public:
  explicit Input(World& world);

  // ---- fed by the backend (or a test)
  // Pixels, origin bottom-left, y up.
  void setPointer(Vec2 position, bool held);
  // The back key went down and up again (Escape on the desktop).
  void pressBack();
  // The back key's own state, for a backend that reports key down and key up.
  void setBack(bool held);

  // ---- routing
  void addPicker(PointerPicker* picker) { router_.addPicker(picker); }
  void removePicker(PointerPicker* picker) { router_.removePicker(picker); }
  // The object the pointer went down on, while it is held.
  GameObject* pressedObject() const { return router_.target(); }

  // ---- this frame
  const ButtonState& pointer() const { return pointer_; }
  Vec2 position() const { return position_; }
  Vec2 delta() const { return delta_; }
  const ButtonState& back() const { return back_; }

  // ---- the same for code without a world at hand: the current world's input, or nothing
  static bool pointerDown();
  static bool pointerHeld();
  static bool pointerUp();
  static Vec2 pointerPosition();
  static bool backDown();
  static bool backHeld();

  void input() override;
  void componentDestroyed(Component& component) override { router_.componentDestroyed(component); }

private:
  static const Input* current();

  ButtonLatch pointerLatch_;
  ButtonLatch backLatch_;
  PointerRouter router_;
  Vec2 reportedPosition_{};
  Vec2 position_{};
  Vec2 delta_{};
  ButtonState pointer_;
  ButtonState back_;
};

}  // namespace engine
