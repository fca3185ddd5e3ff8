/*
 * Tests which object the pointer reaches when graphics, canvases and a 3D collider lie over one
 * another. Most tests ask UiSystem to pick at a point and compare the name of the hit object; the
 * last one sends press frames and reads the pressed object from Input. Later siblings and children
 * are drawn over earlier ones and their parents, and the topmost graphic that accepts the pointer
 * wins.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestWorld.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A full-screen backdrop; panel A on the left with a child icon C; panel B, a later
// sibling, overlapping A's right edge.
//   x (canvas units):  -500  A  -100       C: -450..-350
//                            -200  B  200
class UiPickTest : public uitest::UiWorld {
protected:
  UiPickTest() {
    RectTransform& back = box("Back", {}, {});
    // Anchors at opposite corners with no size of its own stretch the backdrop over the whole
    // canvas, so it catches whatever the panels let through.
    back.setAnchors({0, 0}, {1, 1});
    back.gameObject().addComponent<Image>();
    a = &widget<Image>("A", {-300, 0}, {400, 400});
    c = &widget<Image>("C", {-100, 0}, {100, 100}, &a->gameObject());
    b = &widget<Image>("B", {0, 0}, {400, 400});
    w.flushPending();
  }
  std::string pickedAt(Vec2 units) {
    GameObject* hit = w.system<UiSystem>().pick(px(units));
    return hit ? hit->name() : "nothing";
  }

  Image* a = nullptr;
  Image* b = nullptr;
  Image* c = nullptr;
  // Inside both A, which ends at -100, and B, which starts at -200.
  const Vec2 overlap{-150, 0};
};

TEST_F(UiPickTest, TheLastDrawnGraphicUnderThePointWins) {
  struct Case {
    Vec2 at;
    const char* picked;
  };
  for (Case k : {Case{overlap, "B"}, Case{{-400, 0}, "C"}, Case{{-300, 0}, "A"}, Case{{400, 0}, "Back"}})
    EXPECT_EQ(pickedAt(k.at), k.picked) << k.at.x;
}

TEST_F(UiPickTest, InactiveDisabledAndNonTargetGraphicsLetThePointerThrough) {
  b->gameObject().setActive(false);
  EXPECT_EQ(pickedAt(overlap), "A");
  a->setEnabled(false);
  EXPECT_EQ(pickedAt(overlap), "Back");
  // A is enabled again so that the raycast flag alone decides the next pick.
  a->setEnabled(true);
  a->setRaycastTarget(false);
  EXPECT_EQ(pickedAt(overlap), "Back");
  // C itself stays active, but an inactive parent takes it out of picking too.
  a->gameObject().setActive(false);
  EXPECT_EQ(pickedAt({-400, 0}), "Back") << "a child of an inactive panel";
}

TEST_F(UiPickTest, TextTakesThePointerOnlyWhenMadeATarget) {
  auto& label = widget<Text>("Label", overlap, {50, 50});
  w.flushPending();
  // The label is drawn over B, yet the pointer passes through it until it is made a target.
  EXPECT_EQ(pickedAt(overlap), "B");
  label.setRaycastTarget(true);
  EXPECT_EQ(pickedAt(overlap), "Label");
}

TEST_F(UiPickTest, HigherSortOrderCanvasIsOnTop) {
  Canvas& popup = makeCanvas("Popup");
  RectTransform& cover = box("Cover", {}, {}, &popup.gameObject());
  cover.setAnchors({0, 0}, {1, 1});
  cover.gameObject().addComponent<Image>();
  w.flushPending();
  // The cover fills the screen, so only the sort order decides: at -1 it lies behind the fixture's
  // canvas, at 1 in front.
  popup.setSortOrder(-1);
  EXPECT_EQ(pickedAt(overlap), "B");
  popup.setSortOrder(1);
  EXPECT_EQ(pickedAt(overlap), "Cover");
  popup.gameObject().setActive(false);
  EXPECT_EQ(pickedAt(overlap), "B");
}

TEST_F(UiPickTest, AGraphicInsideAControlPicksTheControl) {
  b->gameObject().addComponent<Button>();
  widget<Image>("Icon", {0, 0}, {50, 50}, &b->gameObject());
  w.flushPending();
  EXPECT_EQ(pickedAt({0, 0}), "B");
  // With the button disabled, B no longer stands in for its icon, and the icon is picked as a
  // plain graphic.
  b->gameObject().getComponent<Button>()->setEnabled(false);
  EXPECT_EQ(pickedAt({0, 0}), "Icon");
}

// A cube straight ahead of the camera, behind panel B at the centre of the screen.
TEST_F(UiPickTest, TheUiTakesThePointerBeforeTheWorld) {
  GameObject& camera = w.createObject("Camera");
  camera.setTag("MainCamera");
  camera.addComponent<Camera>();
  GameObject& cube = w.createObject("Cube");
  cube.transform().setPosition({0, 0, 5});
  cube.addComponent<BoxCollider>();
  w.system<Physics3D>();
  w.flushPending();

  frame(px({0, 0}), true);
  EXPECT_EQ(w.system<Input>().pressedObject(), &b->gameObject());
  // The release ends the first press, so the later frame counts as a new one.
  frame(px({0, 0}), false);
  b->gameObject().setActive(false);
  // The backdrop covers the centre as well; hiding B alone would leave the pointer with the UI. A
  // ends at -100 and is not in the way.
  w.findAny("Back")->setActive(false);
  frame(px({0, 0}), true);
  EXPECT_EQ(w.system<Input>().pressedObject(), &cube);
}

}  // namespace
