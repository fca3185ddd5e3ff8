#pragma once
#include <string>

#include "engine/render/WorldRenderer.h"
#include "engine/resources/Color.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// Text standing in the world (a name over a head, a price on a shelf). UTF-8; one line per
// '\n'. The anchor says which point of the text block sits at the object.
class TextLabel : public WorldRenderer {
public:
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  // Height of a line in world units.
  float characterSize() const { return characterSize_; }
  void setCharacterSize(float size);
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  TextAnchor anchor() const { return anchor_; }
  void setAnchor(TextAnchor anchor) { anchor_ = anchor; }
  bool bold() const { return bold_; }
  void setBold(bool bold) { bold_ = bold; }

  void accept(RenderVisitor& visitor) const override;

private:
  std::string text_;
  float characterSize_ = 0.5f;
  Color color_ = Color::white();
  TextAnchor anchor_ = TextAnchor::MiddleCenter;
  bool bold_ = false;
};

}  // namespace engine
