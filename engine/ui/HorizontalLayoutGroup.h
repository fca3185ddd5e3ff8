#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Places the active children of its element in a row, left to right, at their own sizes,
// every late update or when asked. Children are anchored to the group's top-left corner.
class HorizontalLayoutGroup : public Component {
public:
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  Padding padding() const { return padding_; }
  void setPadding(Padding padding) { padding_ = padding; }
  float spacing() const { return spacing_; }
  void setSpacing(float spacing) { spacing_ = spacing; }
  // Where the row sits in the box when it is shorter than the box, and where the children
  // sit across it.
  TextAnchor childAlignment() const { return alignment_; }
  void setChildAlignment(TextAnchor alignment) { alignment_ = alignment; }
  // Share the spare width out among the children's cells instead of leaving it at the ends.
  bool childForceExpandWidth() const { return forceExpandWidth_; }
  void setChildForceExpandWidth(bool expand) { forceExpandWidth_ = expand; }

  void layout();
  void onLateUpdate() override { layout(); }

private:
  std::vector<RectTransform*> laidOutChildren() const;

  Padding padding_;
  float spacing_ = 0;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool forceExpandWidth_ = false;
};

}  // namespace engine
