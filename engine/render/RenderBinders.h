#pragma once

namespace engine {

// The animated properties renderers add to clips: "sprite" (a SpriteRenderer's picture by
// name) and "color.r|g|b|a" (a SpriteRenderer's or TextLabel's colour, else the material
// colour of a QuadRenderer).
class RenderBinders {
public:
  // Safe to call again.
  static void registerAll();
};

}  // namespace engine
