#pragma once
#include <string>
#include <utility>

#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or a plain colour when no sprite is set) stretched over the element's box.
// A filled image shows only the fill amount of the sprite, along its fill method.
class Image : public Graphic {
public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  Image() : Graphic(Color::white(), true) {}

  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string name) { sprite_ = std::move(name); }
  Type type() const { return type_; }
  void setType(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod method) { fillMethod_ = method; }
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; a value that is not a number is refused with a log line.
  void setFillAmount(float amount);
  // Keep the sprite's own aspect ratio inside the box instead of stretching it.
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

private:
  std::string sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
};

}  // namespace engine
