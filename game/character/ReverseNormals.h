#pragma once
#include "engine/core/Component.h"

namespace game {

// Turns its object's picture inside out, to be seen from within. Our pictures are flat, so
// inside out is the picture seen from behind: mirrored left to right, with its collider left
// as it is (boxes look the same from either side). An object without a picture is left alone.
class ReverseNormals : public engine::Component {
public:
  void onStart() override;
};

}  // namespace game
