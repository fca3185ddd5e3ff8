/*
 * Checks where a HorizontalLayoutGroup puts its children for different alignments, with and
 * without width expansion, when the row overflows, and when the group is disabled. The fixture
 * builds the row once; tests either call layout() directly or tick the world and let the group do
 * it. Expected values are child centres measured from the row's pivot.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestWorld.h"
#include "engine/ui/HorizontalLayoutGroup.h"

using namespace engine;

namespace {

// A row 400 x 100 (x -200..200, y -50..50 around its pivot) with padding left 10, top 6,
// bottom 4 and spacing 5; three children of 50 x 20 of which the middle one is hidden.
class UiLayoutTest : public uitest::UiWorld {
protected:
  UiLayoutTest() {
    RectTransform& rowBox = box("Row", {0, 0}, {400, 100});
    row = &rowBox.gameObject().addComponent<HorizontalLayoutGroup>();
    row->setPadding({10, 0, 6, 4});
    row->setSpacing(5);
    for (const char* name : {"first", "hidden", "last"}) children.push_back(&box(name, {300, 300}, {50, 20}, &rowBox.gameObject()));
    children[1]->gameObject().setActive(false);
    w.flushPending();
  }
  // Centre of a child in the row's units.
  static Vec2 centreOf(const RectTransform* child) {
    Vec3 p = child->transform().localPosition();
    return {p.x, p.y};
  }

  HorizontalLayoutGroup* row = nullptr;
  std::vector<RectTransform*> children;
};

TEST_F(UiLayoutTest, PlacesActiveChildrenLeftToRight) {
  struct Case {
    TextAnchor alignment;
    bool expand;
    Vec2 first, last;
  };
  // Spare width: 400 - 10 - (50 + 5 + 50) = 285; spare height for a child: 100 - 6 - 4 - 20 = 70.
  for (Case c : {Case{TextAnchor::UpperLeft, false, {-165, 34}, {-110, 34}},
                 Case{TextAnchor::MiddleCenter, false, {-22.5f, -1}, {32.5f, -1}},
                 Case{TextAnchor::LowerRight, false, {120, -36}, {175, -36}},
                 Case{TextAnchor::UpperLeft, true, {-165, 34}, {32.5f, 34}},
                 Case{TextAnchor::MiddleCenter, true, {-93.75f, -1}, {103.75f, -1}}}) {
    // UpperLeft puts the first centre at x = -200 + 10 + 25 = -165 and y = 50 - 6 - 10 = 34.
    // Centring adds half the spare, 142.5 and -35, giving (-22.5, -1); LowerRight adds all of it,
    // giving (120, -36).
    row->setChildAlignment(c.alignment);
    // Expanding gives each of the two visible children 142.5 more room, so the last moves from
    // -110 to 32.5. MiddleCenter then centres each child in its wider slot, 71.25 further right:
    // -93.75 and 103.75.
    row->setChildForceExpandWidth(c.expand);
    row->layout();
    EXPECT_EQ(centreOf(children[0]), c.first) << int(c.alignment) << " expand " << c.expand;
    EXPECT_EQ(centreOf(children[2]), c.last) << int(c.alignment) << " expand " << c.expand;
  }
  EXPECT_EQ(centreOf(children[1]), (Vec2{300, 300})) << "the hidden child stays put";
}

TEST_F(UiLayoutTest, OverflowingRowStartsAtTheLeftPadding) {
  // The two visible children need 605 of the 390 units left, so the spare width is negative; right
  // alignment must not push the row out past its left edge.
  row->setChildAlignment(TextAnchor::UpperRight);
  for (RectTransform* child : children) child->setSizeDelta({300, 20});
  row->layout();
  EXPECT_EQ(centreOf(children[0]).x, -200 + 10 + 150);
  EXPECT_EQ(centreOf(children[2]).x, -200 + 10 + 300 + 5 + 150);
}

TEST_F(UiLayoutTest, LaysOutInTheLateUpdateWhileEnabled) {
  w.tick(1 / 60.f);
  EXPECT_EQ(centreOf(children[0]), (Vec2{-165, 34}));
  row->setEnabled(false);
  children[0]->setAnchoredPosition({0, 0});
  w.tick(1 / 60.f);
  EXPECT_EQ(children[0]->anchoredPosition(), (Vec2{0, 0})) << "a disabled group leaves its children alone";
}

}  // namespace
