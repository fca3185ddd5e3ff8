#pragma once
#include <string>
#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A label in the element's box. Labels let the pointer through unless made raycast targets.
class Text : public Graphic {
public:
  static constexpr Color kDefaultColor{0.196f, 0.196f, 0.196f, 1};
  static constexpr int kDefaultFontSize = 14;

  Text() : Graphic(kDefaultColor, false) {}

  // UTF-8.
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  int fontSize() const { return fontSize_; }
  void setFontSize(int size) { fontSize_ = size; }
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor alignment) { alignment_ = alignment; }
  // DejaVu Sans Bold instead of the regular face.
  bool bold() const { return bold_; }
  void setBold(bool bold) { bold_ = bold; }

private:
  std::string text_;
  int fontSize_ = kDefaultFontSize;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool bold_ = false;
};

}  // namespace engine
