#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/resources/Color.h"

namespace engine {
struct Material;
}

namespace game {

// A face part that takes makeup: while a brush stays on it, its material's colour is pulled
// a fixed share of the way from where the stroke began toward the brush's colour (the eraser
// pulls toward clear). The colour is kept in the store under the material's name.
class SminkaTarget : public engine::Component {
public:
  engine::Color whiteC, greenC, purpleC, yellowC, blueC;
  std::shared_ptr<engine::Material> Oko;
  float a = 0, r = 0, g = 0, b = 0;
  engine::Color currentC{0, 0, 0, 0};

  void onCreate() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onDisable() override;

  // The colour a brush of that name lays on this part; none for a name that is no brush.
  const engine::Color* colourOf(const std::string& brush) const;
};

}  // namespace game
