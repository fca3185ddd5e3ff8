#include <gtest/gtest.h>

#include <vector>

#include "UiTestWorld.h"

using namespace engine;

namespace {

void expectRect(const Rect& actual, const Rect& expected, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class UiRectTransformTest : public uitest::UiWorld {
protected:
  RectTransform& shaped(const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size,
                        GameObject* parent = nullptr) {
    RectTransform& r = box(name, {}, {}, parent);
    r.setAnchors(anchorMin, anchorMax);
    r.setPivot(pivot);
    r.setSizeDelta(size);
    r.setAnchoredPosition(position);
    return r;
  }
  void resize(int width, int height) {
    Screen::set(width, height);
    w.tick(1 / 60.f);
  }
};

// The same boxes on a portrait screen at half the reference size, then on one twice as wide
// and half as high (scale 1 at the default half-and-half match): corner boxes stay in their
// corners, stretched ones follow the canvas.
TEST_F(UiRectTransformTest, ScreenRectsFollowAnchorsAcrossScreenSizes) {
  struct Case {
    const char* name;
    RectTransform* rect;
    Rect onPortrait;  // 540 x 960, canvas 1080 x 1920 at scale 0.5
    Rect onWide;      // 2160 x 960, canvas 2160 x 960 at scale 1
  };
  RectTransform& panel = shaped("panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {400, 400});
  std::vector<Case> cases{
      {"top-right corner", &shaped("corner", {1, 1}, {1, 1}, {1, 1}, {-20, -40}, {200, 100}), {430, 890, 100, 50},
       {1940, 820, 200, 100}},
      {"stretched with insets", &shaped("inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}),
       {25, 50, 490, 860}, {50, 100, 2060, 760}},
      {"bottom strip", &shaped("strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 150}), {0, 15, 540, 75},
       {0, 30, 2160, 150}},
      {"quarter of a centred panel",
       &shaped("quarter", {0, 0}, {0.5f, 0.5f}, {0, 0}, {10, 10}, {0, 0}, &panel.gameObject()),
       {225, 385, 100, 100}, {990, 290, 200, 200}},
  };
  w.tick(1 / 60.f);
  for (const Case& c : cases) expectRect(c.rect->screenRect(), c.onPortrait, c.name);
  resize(2160, 960);
  for (const Case& c : cases) expectRect(c.rect->screenRect(), c.onWide, c.name);
  expectRect(canvas->gameObject().getComponent<RectTransform>()->screenRect(), {0, 0, 2160, 960}, "canvas");
}

TEST_F(UiRectTransformTest, ScaleBlendsWidthAndHeightRatios) {
  struct Case {
    float match;
    float scale;
  };
  // A square screen: the width ratio is 1, the height ratio 0.5625.
  Screen::set(1080, 1080);
  for (Case c : {Case{0, 1}, Case{1, 0.5625f}, Case{0.5f, 0.75f}}) {
    canvas->setMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f) << "match " << c.match;
  }
}

TEST_F(UiRectTransformTest, LandscapeSwapsTheReferenceResolution) {
  RectTransform& full = shaped("full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  canvas->setLandscape(true);
  EXPECT_EQ(canvas->referenceResolution(), (Vec2{1920, 1080}));
  resize(960, 540);
  EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-6f);
  expectRect(full.rect(), {-960, -540, 1920, 1080}, "canvas units");
  expectRect(full.screenRect(), {0, 0, 960, 540}, "pixels");
  canvas->setLandscape(false);
  EXPECT_EQ(canvas->referenceResolution(), Canvas::kPortraitReference);
}

// The transform is where the box is: moving it moves the box, and a new pivot keeps the
// anchored position (the box moves around the point instead).
TEST_F(UiRectTransformTest, TransformMovesTheBoxAndPivotKeepsTheAnchoredPosition) {
  RectTransform& r = box("r", {0, 0}, {200, 100});
  r.transform().setLocalPosition({-170, -280, 0});
  EXPECT_EQ(r.anchoredPosition(), (Vec2{-170, -280}));
  EXPECT_TRUE(r.contains(uitest::UiWorld::px({-170 - 99, -280})));
  EXPECT_FALSE(r.contains(uitest::UiWorld::px({-170 + 101, -280})));

  r.setPivot({0, 0});
  EXPECT_EQ(r.anchoredPosition(), (Vec2{-170, -280}));
  expectRect(r.rect(), {0, 0, 200, 100}, "pivot at the corner");
  EXPECT_TRUE(r.contains(uitest::UiWorld::px({-170 + 150, -280 + 50})));
}

TEST_F(UiRectTransformTest, EdgesAreHalfOpen) {
  RectTransform& r = box("r", {0, 0}, {200, 100});
  Rect pixels = r.screenRect();
  EXPECT_TRUE(r.contains(pixels.min()));
  EXPECT_FALSE(r.contains(pixels.max()));
  EXPECT_FALSE(r.contains({pixels.xMin() - 0.01f, pixels.center().y}));
}

TEST_F(UiRectTransformTest, BadReferenceResolutionIsRefused) {
  canvas->setReferenceResolution({0, 1920});
  EXPECT_EQ(canvas->referenceResolution(), Canvas::kPortraitReference);
  EXPECT_TRUE(Log::contains("reference resolution must be positive"));
}

}  // namespace
