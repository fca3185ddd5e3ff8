/*
 * Checks how a camera turns screen pixels into world points and rays and back, which camera counts
 * as the main one, and how bad lens and screen values are refused. Tests build cameras through the
 * fixture's camera() in a World of their own, while the screen size is static and shared. Screen
 * points put (0, 0) at the bottom left, and their third component is the depth ahead of the
 * camera.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class CameraFixture : public ::testing::Test {
protected:
  CameraFixture() {
    // The screen size outlives a test, so it is reset here and again in the destructor; otherwise
    // a test that sets 1000 x 1000 would change the aspect seen by the next.
    Screen::reset();
    w.setReportFocusAtStart(false);
  }
  ~CameraFixture() override { Screen::reset(); }

  Camera& camera(const char* name, const char* tag = "Untagged") {
    GameObject& o = w.createObject(name);
    o.setTag(tag);
    Camera& c = o.addComponent<Camera>();
    w.flushPending();
    return c;
  }

  World w;
};

// Placed away from the origin and turned, so that a conversion that drops the pose shows.
TEST_F(CameraFixture, ScreenToWorldToScreenRoundTripsInBothProjections) {
  Camera& cam = camera("cam");
  cam.transform().setPosition({3, -2, 7});
  cam.transform().setEulerAngles({20, -35, 10});
  // The last point lies outside the 540 x 960 screen, so a conversion that clamps to the screen
  // would fail the round trip.
  const Vec3 points[] = {{0, 0, 1}, {540, 960, 5}, {270, 480, 100}, {13, 900, 0.5f}, {700, -40, 12}};
  for (bool ortho : {true, false}) {
    cam.setOrthographic(ortho);
    for (Vec3 p : points) {
      SCOPED_TRACE(std::string(ortho ? "ortho " : "perspective ") + std::to_string(p.x) + "," +
                   std::to_string(p.y));
      Vec3 world = cam.screenToWorldPoint(p);
      expectNear(cam.worldToScreenPoint(world), p, 2e-3f);
      // Depth is measured along the forward axis, not as the straight distance to the point.
      EXPECT_NEAR((world - cam.transform().position()).dot(cam.transform().forward()), p.z, 1e-4f);
    }
  }
}

// 540 x 960 pixels: aspect 0.5625. Size 5 shows 10 units of height and 5.625 of width.
TEST_F(CameraFixture, OrthographicViewSpansTheSizeAndTheScreenAspect) {
  Camera& cam = camera("cam");
  cam.setOrthographic(true);
  cam.transform().setPosition({0, 0, -10});
  expectNear(cam.screenToWorldPoint({540, 960, 10}), {2.8125f, 5, 0});
  expectNear(cam.screenToWorldPoint({0, 0, 10}), {-2.8125f, -5, 0});
  Ray ray = cam.screenPointToRay({540, 0});
  expectNear(ray.direction, {0, 0, 1});
  // The origin lies on the near plane rather than at the camera itself.
  expectNear(ray.origin, {2.8125f, -5, -10 + cam.nearClip()});

  Screen::set(1080, 1080);
  EXPECT_FLOAT_EQ(cam.aspect(), 1);
  // On a square screen half the width is also 5. Pixel y 540 is the middle, giving 0, and depth 1
  // from z -10 gives -9.
  expectNear(cam.screenToWorldPoint({1080, 540, 1}), {5, 0, -9});
}

// A 90 degree view reaches as far up as it reaches ahead.
TEST_F(CameraFixture, PerspectiveRaysFanOutFromTheCamera) {
  Screen::set(1000, 1000);
  Camera& cam = camera("cam");
  cam.setFieldOfView(90);
  cam.transform().setPosition({1, 1, 1});
  // At depth 2 the corner is 2 right, 2 up and 2 ahead of (1, 1, 1), hence (3, 3, 3).
  expectNear(cam.screenToWorldPoint({1000, 1000, 2}), {3, 3, 3});
  Ray centre = cam.screenPointToRay({500, 500});
  expectNear(centre.direction, {0, 0, 1});
  Ray top = cam.screenPointToRay({500, 1000});
  expectNear(top.direction, Vec3{0, 1, 1}.normalized());
  expectNear(top.pointAt(0), cam.screenToWorldPoint({500, 1000, cam.nearClip()}));
}

TEST_F(CameraFixture, MainPrefersTheTaggedEnabledCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& plain = camera("plain");
  EXPECT_EQ(Camera::main(), &plain) << "any camera when none is tagged";
  Camera& tagged = camera("tagged", "MainCamera");
  EXPECT_EQ(Camera::main(), &tagged);
  // An inactive object and a disabled component are tried separately, since either one must take
  // the tagged camera out of the choice.
  tagged.gameObject().setActive(false);
  EXPECT_EQ(Camera::main(), &plain);
  tagged.gameObject().setActive(true);
  tagged.setEnabled(false);
  EXPECT_EQ(Camera::main(), &plain);
}

TEST_F(CameraFixture, BadScreenAndLensValuesAreRefused) {
  Camera& cam = camera("cam");
  Screen::set(0, 100);
  EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
  cam.setOrthographicSize(-1);
  EXPECT_FLOAT_EQ(cam.orthographicSize(), 5);
  // The far plane may not lie nearer than the near one, so the far distance stays at 1000.
  cam.setClipPlanes(10, 1);
  EXPECT_FLOAT_EQ(cam.farClip(), 1000);
  cam.setFieldOfView(0);
  EXPECT_GT(cam.fieldOfView(), 0);
}

}  // namespace
