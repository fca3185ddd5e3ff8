#pragma once
#include "engine/core/Component.h"
#include "engine/resources/Color.h"

namespace engine {

// A light in the scene. While enabled on an active object it adds colour x intensity to the
// ambient light that tints the world's renderers (see RenderScene::lightTint).
class Light : public Component {
public:
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  float intensity() const { return intensity_; }
  // Negative values are taken as 0.
  void setIntensity(float intensity);

  void onEnable() override;
  void onDisable() override;

private:
  Color color_ = Color::white();
  float intensity_ = 1;
};

}  // namespace engine
