#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class RenderVisitor;

// Something drawn in the world. Enabled renderers on active objects are listed by the world's
// RenderScene and drawn by sorting order (higher on top), then by depth (farther first).
class WorldRenderer : public Component {
public:
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  // Ties of order and depth keep the order in which renderers were first switched on.
  std::uint64_t sequence() const { return sequence_; }

  virtual void accept(RenderVisitor& visitor) const = 0;

  void onEnable() final;
  void onDisable() final;

private:
  int sortingOrder_ = 0;
  std::uint64_t sequence_ = 0;
};

}  // namespace engine
