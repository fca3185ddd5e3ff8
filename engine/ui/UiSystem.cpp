#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace engine {

UiSystem::UiSystem(World& world) : input_(world.system<Input>()) { input_.addPicker(this); }

GameObject* UiSystem::pick(Vec2 screenPoint) {
  const std::vector<Canvas*>& order = canvasesInDrawOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    (*it)->fitToScreen();
    if (Graphic* hit = topmostIn((*it)->transform(), screenPoint)) return &receiverOf(*hit);
  }
  return nullptr;
}

void UiSystem::addCanvas(Canvas& canvas) {
  if (std::ranges::find(canvases_, &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

// Reuses one list, sorted in place by insertion (a handful of canvases, stable, and no
// allocation once the list has grown to the number of canvases).
const std::vector<Canvas*>& UiSystem::canvasesInDrawOrder() const {
  drawOrder_.clear();
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled()) drawOrder_.push_back(c);
  for (size_t i = 1; i < drawOrder_.size(); ++i)
    for (size_t j = i; j > 0 && drawOrder_[j - 1]->sortOrder() > drawOrder_[j]->sortOrder(); --j)
      std::swap(drawOrder_[j - 1], drawOrder_[j]);
  return drawOrder_;
}

void UiSystem::focus(InputField& field) {
  InputField* previous = std::exchange(focused_, &field);
  if (previous && previous != &field) previous->endEdit();
}

void UiSystem::blur(InputField& field) {
  if (focused_ == &field) focused_ = nullptr;
}

void UiSystem::input() {
  for (Canvas* canvas : canvasesInDrawOrder()) canvas->fitToScreen();
  // The input system routes before this runs (it exists before this system does), so a
  // press on another field has already moved the focus there.
  if (focused_ && input_.pointer().down && input_.pressedObject() != &focused_->gameObject()) focused_->endEdit();
}

void UiSystem::componentDestroyed(Component& component) {
  std::erase_if(canvases_, [&](Canvas* c) { return c == &component; });
  if (focused_ == &component) focused_ = nullptr;
}

Graphic* UiSystem::topmostIn(Transform& node, Vec2 screenPoint) const {
  if (!node.gameObject().activeInHierarchy()) return nullptr;
  const std::vector<Transform*>& children = node.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (Graphic* hit = topmostIn(**it, screenPoint)) return hit;
  // Walked in place: a press is hit-tested through every node, and must not allocate.
  for (const auto& component : node.gameObject().components())
    if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->takesPointerAt(screenPoint))
      return graphic;
  return nullptr;
}

GameObject& UiSystem::receiverOf(Graphic& graphic) const {
  for (Transform* t = &graphic.transform(); t; t = t->parent()) {
    GameObject& object = t->gameObject();
    auto* control = object.getComponent<Selectable>();
    if (control && control->isActiveAndEnabled()) return object;
    if (object.getComponent<Canvas>()) break;
  }
  return graphic.gameObject();
}

}  // namespace engine
