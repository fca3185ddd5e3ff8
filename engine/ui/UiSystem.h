#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/input/PointerPicker.h"

namespace engine {

class Canvas;
class Graphic;
class Input;
class InputField;
class Transform;
class World;

// The screen-space UI: keeps the canvases over the screen, finds what the pointer is on
// (before anything in the world) and which text field the keyboard types into.
class UiSystem : public System, public PointerPicker {
public:
  static constexpr int kPickPriority = 0;

  explicit UiSystem(World& world);

  // The topmost active raycast target under the point: canvases by sort order, inside a
  // canvas what is drawn last (a later sibling, a deeper child). The hit goes to the nearest
  // control at or above that graphic, so the label or icon on a button presses the button;
  // without one it goes to the graphic's own object.
  int pickPriority() const override { return kPickPriority; }
  GameObject* pick(Vec2 screenPoint) override;

  void addCanvas(Canvas& canvas);
  // Active canvases, back to front.
  const std::vector<Canvas*>& canvasesInDrawOrder() const;

  InputField* focusedField() const { return focused_; }
  // Ends the edit of the field focused before.
  void focus(InputField& field);
  // Drops the focus without ending an edit (the field ends its own).
  void blur(InputField& field);

  // Keeps every canvas on the current screen, and ends the edit once the pointer goes down
  // somewhere other than the focused field.
  void input() override;
  void componentDestroyed(Component& component) override;

private:
  Graphic* topmostIn(Transform& node, Vec2 screenPoint) const;
  GameObject& receiverOf(Graphic& graphic) const;

  Input& input_;
  std::vector<Canvas*> canvases_;
  mutable std::vector<Canvas*> drawOrder_;
  InputField* focused_ = nullptr;
};

}  // namespace engine
