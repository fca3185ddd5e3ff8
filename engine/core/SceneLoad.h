#pragma once
#include <string>

namespace engine {

// A scene load in the background. With allowActivation false the old scene keeps
// running and progress stops at 0.9 until activation is allowed.
class SceneLoad {
public:
  bool allowActivation = true;
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.f : 0.9f; }
  int buildIndex() const { return index_; }

private:
  friend class World;
  int index_ = -1;
  bool done_ = false;
};

}  // namespace engine
