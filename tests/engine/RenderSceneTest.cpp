/*
 * Checks the order in which RenderScene lists sprites for drawing and the light tint it sums up.
 * Each test fills its own World through the fixture and flushes it before asking the scene.
 * RenderSettings is static and survives a test, so the fixture resets it both before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

class RenderSceneFixture : public ::testing::Test {
protected:
  RenderSceneFixture() {
    w.setReportFocusAtStart(false);
    RenderSettings::reset();
  }
  ~RenderSceneFixture() override { RenderSettings::reset(); }

  SpriteRenderer& sprite(const std::string& name, int order, float z) {
    GameObject& o = w.createObject(name);
    o.transform().setPosition({0, 0, z});
    auto& r = o.addComponent<SpriteRenderer>();
    r.setSortingOrder(order);
    // Flushing after each sprite brings them in one at a time, in the order of the calls, which is
    // what ties fall back on.
    w.flushPending();
    return r;
  }

  std::vector<std::string> order(const Camera* camera = nullptr) {
    std::vector<std::string> names;
    for (const WorldRenderer* r : w.system<RenderScene>().drawOrder(camera)) names.push_back(r->gameObject().name());
    return names;
  }

  World w;
};

TEST_F(RenderSceneFixture, SortingOrderThenFartherFirstThenFirstSwitchedOn) {
  sprite("front", 0, 1);
  sprite("top", 5, 50);
  sprite("back", 0, 9);
  sprite("tieA", 0, 4);
  sprite("tieB", 0, 4);
  sprite("under", -3, 0);
  // Sorting order wins over depth: top is the farthest at z 50 yet comes last. Within order 0, z
  // falls from 9 through the two 4s to 1.
  EXPECT_EQ(order(), (std::vector<std::string>{"under", "back", "tieA", "tieB", "front", "top"}));
}

TEST_F(RenderSceneFixture, DepthIsMeasuredAlongTheCameraLooking) {
  sprite("z1", 0, 1);
  sprite("z9", 0, 9);
  GameObject& camObject = w.createObject("cam");
  Camera& camera = camObject.addComponent<Camera>();
  w.flushPending();
  camObject.transform().setPosition({0, 0, -10});
  // Seen from z -10, z9 lies 19 ahead and z1 only 11.
  EXPECT_EQ(order(&camera), (std::vector<std::string>{"z9", "z1"}));
  // Turned round to look along -z from the far side, the near one is now farther.
  camObject.transform().setPosition({0, 0, 20});
  camObject.transform().setEulerAngles({0, 180, 0});
  // From z 20 the distances swap: 19 to z1 and 11 to z9.
  EXPECT_EQ(order(&camera), (std::vector<std::string>{"z1", "z9"}));
}

TEST_F(RenderSceneFixture, OnlyEnabledRenderersOnActiveObjectsAreListed) {
  // All three share one order and depth, so only the tie rule places them.
  auto& a = sprite("a", 0, 0);
  auto& b = sprite("b", 0, 0);
  sprite("c", 0, 0);
  a.setEnabled(false);
  b.gameObject().setActive(false);
  EXPECT_EQ(order(), (std::vector<std::string>{"c"}));
  a.setEnabled(true);
  b.gameObject().setActive(true);
  EXPECT_EQ(order(), (std::vector<std::string>{"a", "b", "c"})) << "re-enabled ones keep their first place";
  w.destroy(a.gameObject());
  // The list is read after a tick; the test does not ask for the object to be gone as soon as
  // destroy returns.
  w.tick(0.016f);
  EXPECT_EQ(order(), (std::vector<std::string>{"b", "c"}));
}

TEST_F(RenderSceneFixture, LightTintAddsEnabledLightsToTheAmbientAndCaps) {
  RenderSettings::setAmbientIntensity(0.5f);
  RenderSettings::setAmbientColor({1, 0.5f, 1, 1});
  GameObject& lamp = w.createObject("lamp");
  Light& light = lamp.addComponent<Light>();
  light.setColor({0.2f, 0.2f, 1, 1});
  light.setIntensity(1.5f);
  w.flushPending();
  RenderScene& scene = w.system<RenderScene>();
  Color tint = scene.lightTint();
  // Ambient colour times intensity plus light colour times intensity: red 1 * 0.5 + 0.2 * 1.5 =
  // 0.8, green 0.25 + 0.3 = 0.55, blue 0.5 + 1.5 = 2, cut to 1.
  EXPECT_NEAR(tint.r, 0.8f, 1e-5f);
  EXPECT_NEAR(tint.g, 0.55f, 1e-5f);
  EXPECT_NEAR(tint.b, 1.f, 1e-5f) << "capped";
  light.setEnabled(false);
  tint = scene.lightTint();
  // With the light off only the ambient part remains.
  EXPECT_NEAR(tint.r, 0.5f, 1e-5f);
  EXPECT_NEAR(tint.g, 0.25f, 1e-5f);
  RenderSettings::setAmbientIntensity(-2);
  // A negative intensity is held at zero, so ambient light cannot darken what lights add.
  EXPECT_EQ(RenderSettings::ambientIntensity(), 0.f);
}

}  // namespace
