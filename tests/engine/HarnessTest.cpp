/*
 * Drives whole scenes through the headless Harness: a scene is registered on its world, loaded by
 * index, and then operated by tapping objects by name or moving time on. One test follows taps to
 * a UI button and to a collider, the other compares game time with the wall clock.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/Harness.h"
#include "engine/input/PointerEvent.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/Probe.h"

using namespace engine;

namespace {
struct Touchable : Component {
  int downs = 0, ups = 0;
  void onPointerDown(const PointerEvent&) override { ++downs; }
  void onPointerUp(const PointerEvent&) override { ++ups; }
};

// A button on a canvas and a collider seen by an orthographic camera.
void buildPlayground(World& w) {
  GameObject& cam = w.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<Camera>();

  GameObject& box = w.createObject("box");
  // The box stands up and right of the view's centre and the button low in the middle, so a tap on
  // one does not land on the other.
  box.transform().setPosition({2, 2, 0});
  box.addComponent<BoxCollider>();
  box.addComponent<Touchable>();

  GameObject& canvas = w.createObject("canvas");
  canvas.addComponent<Canvas>();
  GameObject& button = w.createObject("button", &canvas.transform());
  auto& rect = button.addComponent<RectTransform>();
  rect.setAnchors({0.5f, 0.1f}, {0.5f, 0.1f});
  rect.setSizeDelta({300, 120});
  button.addComponent<Image>();
  button.addComponent<Button>();
}
}  // namespace

TEST(HarnessTest, TapsReachUiButtonsAndCollidersByName) {
  Harness h;
  h.world().registerScene(0, "playground", buildPlayground);
  h.load(0);
  int clicks = 0;
  h.object("button").getComponent<Button>()->addClick([&] { ++clicks; });
  h.tap("button");
  EXPECT_EQ(clicks, 1);
  h.tap("box");
  auto* box = h.object("box").getComponent<Touchable>();
  EXPECT_EQ(box->downs, 1);
  EXPECT_EQ(box->ups, 1);
}

TEST(HarnessTest, AdvanceRunsGameTimeAndAwayForMovesTheClockBetweenFocusChanges) {
  Harness h;
  h.world().registerScene(0, "probe", [](World& w) { w.createObject("p").addComponent<probe::Probe>(); });
  h.load(0);
  h.advance(2.f);
  // One frame more than the two seconds asked for has run by now, hence the added kFrame.
  EXPECT_NEAR(h.world().time().time(), 2.0 + Harness::kFrame, 1e-3);
  // Only the difference matters, so the test does not depend on the date the clock starts from.
  int64_t before = h.clock().epochSeconds();
  // Cleared so that the focus lines found below can come only from awayFor.
  probe::journal().clear();
  h.awayFor(8 * 3600);
  EXPECT_EQ(h.clock().epochSeconds() - before, 8 * 3600);
  auto& j = probe::journal();
  EXPECT_NE(std::find(j.begin(), j.end(), "p.focus-"), j.end());
  EXPECT_NE(std::find(j.begin(), j.end(), "p.focus+"), j.end());
  // An unknown name throws instead of returning null, so a misspelt name stops a test at once.
  EXPECT_THROW(h.object("nobody"), std::runtime_error);
}
