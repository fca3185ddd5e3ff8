#pragma once
#include <optional>

namespace game {

// The number shooter's view for the common phone shapes: how much of the world the camera
// shows (half its height in world units) and how high above the view's centre the bullet
// remover sits, just past the top edge. Other shapes keep the scene's own values.
struct ViewFit {
  float orthographicSize;
  float destroyerHeight;  // UI units

  // aspect = width / height; every band is open at both ends.
  static std::optional<ViewFit> forAspect(float aspect);
};

}  // namespace game
