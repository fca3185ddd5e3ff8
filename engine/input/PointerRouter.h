#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/ButtonLatch.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class Component;
class GameObject;
class PointerPicker;

// Sends press, drag and release to the object under the pointer at the press. The pickers
// are asked in priority order (lowest first) and the first hit wins. Drags follow every later
// frame while the pointer stays down, and the release goes to the pressed object wherever the
// pointer is by then.
class PointerRouter {
public:
  void addPicker(PointerPicker* picker);
  void removePicker(PointerPicker* picker);
  GameObject* pick(Vec2 screen) const;

  void route(const ButtonState& button, Vec2 position, Vec2 delta);
  GameObject* target() const { return target_; }
  // Lets go of the pressed object once it is destroyed or has nothing left to hear events.
  void componentDestroyed(Component& component);

private:
  enum class Phase { Down, Drag, Up };
  void send(Phase phase, const PointerEvent& event);
  bool nothingLeftOnTarget() const;

  std::vector<PointerPicker*> pickers_;
  GameObject* target_ = nullptr;
  // Components of the target destroyed since the last frame; they leave its list at the end
  // of the frame.
  std::vector<const Component*> goneFromTarget_;
};

}  // namespace engine
