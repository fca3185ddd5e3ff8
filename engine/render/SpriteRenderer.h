#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/WorldRenderer.h"
#include "engine/resources/Color.h"

namespace engine {

// A picture in the world, centred on its object and turned and scaled with it. Its size in
// world units is the picture's own size / 100 unless one is set.
class SpriteRenderer : public WorldRenderer {
public:
  const Picture& sprite() const { return sprite_; }
  void setSprite(Picture sprite);
  // By resource name ("Textures/food/apple", or "pet/pet#head" for one element). A missing
  // picture is logged and leaves the renderer showing nothing.
  void setSprite(std::string_view name);
  // The name the sprite was last set by (empty when set from a Picture).
  const std::string& spriteName() const { return spriteName_; }
  // Pictures the renderer may be switched to in play (a figure's other looks), made ready for
  // drawing whenever it is drawn, so the first switch to one rasterises nothing mid-play.
  void setAlternatives(std::vector<Picture> pictures) { alternatives_ = std::move(pictures); }
  const std::vector<Picture>& alternatives() const { return alternatives_; }

  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  bool flipX() const { return flipX_; }
  void setFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void setFlipY(bool flip) { flipY_ = flip; }

  // World units before the object's scale.
  Vec2 size() const { return size_ ? *size_ : sprite_.naturalSize(); }
  void setSize(Vec2 size) { size_ = size; }
  void resetSize() { size_.reset(); }
  bool hasCustomSize() const { return size_.has_value(); }

  void accept(RenderVisitor& visitor) const override;

private:
  Picture sprite_;
  std::string spriteName_;
  std::vector<Picture> alternatives_;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool flipY_ = false;
  std::optional<Vec2> size_;
};

}  // namespace engine
