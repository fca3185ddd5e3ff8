#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

using namespace engine;

namespace {

class BodyFixture : public ::testing::Test {
protected:
  BodyFixture() { w.setReportFocusAtStart(false); }

  GameObject& body(const char* name, Vec3 at, Vec2 size = {1, 1}) {
    GameObject& o = w.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<Rigidbody2D>();
    o.addComponent<BoxCollider2D>().setSize(size);
    return o;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) w.tick(Time::kPhysicsStep);
  }
  World w;
};

struct GravityCase {
  float scale;
};
class GravityScale : public BodyFixture, public ::testing::WithParamInterface<GravityCase> {};

// Box2D integrates velocity first, then position: after n steps v = n·g·h and
// y = -g·h²·n(n+1)/2, times the body's gravity scale.
TEST_P(GravityScale, AFreeBodyFallsByItsShareOfGravityAndItsTransformFollows) {
  GameObject& o = body("faller", {0, 10, 3});
  o.getComponent<Rigidbody2D>()->setGravityScale(GetParam().scale);
  w.tick(0);  // builds the object
  steps(50);
  const float g = 9.81f * GetParam().scale, h = Time::kPhysicsStep;
  auto& rb = *o.getComponent<Rigidbody2D>();
  EXPECT_NEAR(rb.velocity().y, -g * h * 50, 1e-3f);
  EXPECT_NEAR(o.transform().position().y, 10 - g * h * h * 50 * 51 / 2, 1e-3f);
  EXPECT_EQ(o.transform().position().z, 3);  // depth is the scene's, not the physics'
}
INSTANTIATE_TEST_SUITE_P(Scales, GravityScale, ::testing::Values(GravityCase{1}, GravityCase{0}, GravityCase{0.5f}));

TEST_F(BodyFixture, AnImpulseChangesVelocityByImpulseOverMassAndABadMassIsRefused) {
  GameObject& o = body("puck", {0, 0, 0});
  auto& rb = *o.getComponent<Rigidbody2D>();
  rb.setGravityScale(0);
  rb.setMass(4);
  rb.setMass(0);
  rb.setMass(-1);
  EXPECT_TRUE(Log::contains("mass 0.000000 refused"));
  EXPECT_FLOAT_EQ(rb.mass(), 4);
  w.tick(0);
  rb.addForce({2, 0}, ForceMode2D::Impulse);
  steps(1);
  EXPECT_NEAR(rb.velocity().x, 0.5f, 1e-5f);
  rb.addForce({40, 0}, ForceMode2D::Force);  // one step of 40 N on 4 kg: +10 m/s² · 0.02 s
  steps(1);
  EXPECT_NEAR(rb.velocity().x, 0.7f, 1e-5f);
}

// The same fall in a pixel-sized game (100 units a metre) ends at the same place, scaled.
TEST_F(BodyFixture, AGameInItsOwnUnitsFallsAsItWouldInMetres) {
  World pixels;
  pixels.setReportFocusAtStart(false);
  pixels.system<Physics2D>().setUnitsPerMetre(100);
  pixels.system<Physics2D>().setGravity({0, -981});
  GameObject& big = pixels.createObject("big");
  big.transform().setPosition({0, 1000, 0});
  big.addComponent<Rigidbody2D>();
  big.addComponent<BoxCollider2D>().setSize({100, 100});
  GameObject& ground = pixels.createObject("ground");
  ground.addComponent<BoxCollider2D>().setSize({1000, 100});

  body("small", {0, 10, 0});
  GameObject& smallGround = w.createObject("ground");
  smallGround.addComponent<BoxCollider2D>().setSize({10, 1});
  for (int i = 0; i < 150; ++i) {
    pixels.tick(Time::kPhysicsStep);
    w.tick(Time::kPhysicsStep);
  }
  float smallY = w.findAny("small")->transform().position().y;
  EXPECT_NEAR(smallY, 1.0f, 0.02f);  // resting on the ground's top at 0.5
  EXPECT_NEAR(big.transform().position().y, smallY * 100, 0.5f);

  pixels.system<Physics2D>().setUnitsPerMetre(50);
  EXPECT_EQ(pixels.system<Physics2D>().unitsPerMetre(), 100);
  EXPECT_TRUE(Log::contains("set before the first body"));
}

TEST_F(BodyFixture, MovingTheTransformByCodeTeleportsTheBodyAndKeepsItsVelocity) {
  GameObject& o = body("figure", {0, 0, 0});
  auto& rb = *o.getComponent<Rigidbody2D>();
  rb.setGravityScale(0);
  rb.setVelocity({1, 0});
  w.tick(0);
  steps(1);
  o.transform().setPosition({5, 5, 0});
  steps(1);
  EXPECT_NEAR(rb.position().x, 5.02f, 1e-4f);
  EXPECT_NEAR(rb.position().y, 5.f, 1e-4f);
  EXPECT_NEAR(rb.velocity().x, 1, 1e-5f);
}

// A collider that starts before its body (or sits on a child) ends up on the body, so the
// body's mass and motion carry it; when the body leaves, the collider stands on its own.
TEST_F(BodyFixture, CollidersJoinTheNearestBodyWhateverTheOrderAndFallBackWhenItLeaves) {
  GameObject& o = w.createObject("figure");
  o.addComponent<BoxCollider2D>();
  GameObject& foot = w.createObject("foot", &o.transform());
  foot.transform().setLocalPosition({0, -1, 0});
  auto& footBox = foot.addComponent<BoxCollider2D>();
  auto& rb = o.addComponent<Rigidbody2D>();
  rb.setMass(2);
  w.tick(0);
  EXPECT_EQ(footBox.attachedRigidbody(), &rb);
  EXPECT_EQ(o.getComponent<BoxCollider2D>()->attachedRigidbody(), &rb);
  EXPECT_EQ(w.system<Physics2D>().bodyCount(), 1u);
  steps(5);
  EXPECT_NEAR(foot.transform().position().y, o.transform().position().y - 1, 1e-5f);

  rb.setEnabled(false);
  EXPECT_EQ(footBox.attachedRigidbody(), nullptr);
  EXPECT_EQ(w.system<Physics2D>().bodyCount(), 2u);  // each collider on a body of its own
  rb.setEnabled(true);
  EXPECT_EQ(footBox.attachedRigidbody(), &rb);
  EXPECT_FLOAT_EQ(rb.mass(), 2);
}

// An object made under a switched-off parent and rebuilt there is not in the world; destroyed
// without ever being switched on, it leaves nothing behind for the next step (ASan sees a read
// of the freed collider otherwise), and switched on it is built where it then is.
TEST_F(BodyFixture, ACollidersRebuildWhileSwitchedOffAddsNothingAndItsDestructionIsClean) {
  GameObject& hook = w.createObject("hook");
  hook.setActive(false);
  auto make = [&] {
    GameObject& box = w.createObject("box", &hook.transform());
    box.addComponent<Rigidbody2D>();
    auto& shape = box.addComponent<BoxCollider2D>();
    w.tick(0);
    w.system<Physics2D>().rebuild(shape);
    return &box;
  };
  GameObject* dropped = make();
  EXPECT_EQ(w.system<Physics2D>().bodyCount(), 0u);
  w.destroy(*dropped);
  steps(3);
  EXPECT_EQ(w.system<Physics2D>().bodyCount(), 0u);

  GameObject* kept = make();
  kept->transform().setParent(nullptr);
  kept->transform().setPosition({0, 4, 0});
  w.tick(0);
  EXPECT_EQ(w.system<Physics2D>().bodyCount(), 1u);
  EXPECT_NE(kept->getComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
  steps(3);
  EXPECT_LT(kept->transform().position().y, 4);
}

// Two runs of the same pile of boxes hash alike; one nudge apart, they do not.
TEST_F(BodyFixture, TheStateHashRepeatsForTheSameRunAndChangesWithADifferentPush) {
  auto run = [](float push) {
    World world;
    world.setReportFocusAtStart(false);
    GameObject& ground = world.createObject("ground");
    ground.addComponent<BoxCollider2D>().setSize({20, 1});
    for (int i = 0; i < 5; ++i) {
      GameObject& b = world.createObject("box");
      b.transform().setPosition({0.3f * float(i), 2.f + 1.1f * float(i), 0});
      b.addComponent<Rigidbody2D>();
      b.addComponent<BoxCollider2D>();
    }
    world.tick(0);
    world.findAny("box")->getComponent<Rigidbody2D>()->addForce({push, 0}, ForceMode2D::Impulse);
    for (int i = 0; i < 200; ++i) world.tick(Time::kPhysicsStep);
    return world.system<Physics2D>().stateHash();
  };
  EXPECT_EQ(run(1), run(1));
  EXPECT_NE(run(1), run(1.001f));
}

}  // namespace
