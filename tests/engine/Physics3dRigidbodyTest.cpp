/*
 * Runs rigid bodies without colliders through fixed physics steps and checks how gravity, pushes,
 * drag, mass and the enabled switch act on them. Tests create bodies with body() and advance with
 * seconds(), which ticks the world one physics step at a time, so expected values follow from a
 * step count.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics3d/Rigidbody.h"

using namespace engine;

namespace {

class RigidbodyFixture : public ::testing::Test {
protected:
  RigidbodyFixture() { w.setReportFocusAtStart(false); }

  Rigidbody& body(float mass = 1) {
    Rigidbody& b = w.createObject("body").addComponent<Rigidbody>();
    b.setMass(mass);
    w.flushPending();
    return b;
  }
  // Adding 0.5 rounds to the nearest whole step; plain truncation could lose one when the float
  // division lands just under an integer.
  void seconds(float s) {
    for (int i = 0; i < int(s / Time::kPhysicsStep + 0.5f); ++i) w.tick(Time::kPhysicsStep);
  }

  World w;
};

// Each step adds g * dt to the speed and then moves by the new speed: after n steps the body
// has fallen g * dt^2 * n (n + 1) / 2.
TEST_F(RigidbodyFixture, GravityPullsDownOnlyWhenUsedAndNotKinematic) {
  Rigidbody& falling = body();
  Rigidbody& floating = body();
  floating.setUseGravity(false);
  Rigidbody& kinematic = body();
  kinematic.setKinematic(true);
  seconds(1);
  float dt = Time::kPhysicsStep;
  EXPECT_NEAR(falling.velocity().y, -9.81f, 1e-3f);
  // With 50 steps of 0.02 this is about -5.003. The continuous formula g * t^2 / 2 would give
  // -4.905, well outside the tolerance.
  EXPECT_NEAR(falling.transform().position().y, -9.81f * dt * dt * 50 * 51 / 2, 1e-3f);
  EXPECT_EQ(floating.transform().position(), Vec3::zero());
  EXPECT_EQ(kinematic.transform().position(), Vec3::zero());
}

struct ForceCase {
  ForceMode mode;
  float expectedSpeed;  // after one step, push of 4 on a mass of 2
};

void PrintTo(const ForceCase& c, std::ostream* os) { *os << "mode " << int(c.mode); }

// Indexed by the enum's numeric value, so the list must follow the order of ForceMode from 0.
std::string modeName(const ::testing::TestParamInfo<ForceCase>& info) {
  const char* names[] = {"Force", "Impulse", "VelocityChange"};
  return names[int(info.param.mode)];
}

class ForceModes : public RigidbodyFixture, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeTheVelocityAtTheNextStepOnly) {
  Rigidbody& b = body(2);
  b.setUseGravity(false);
  b.addForce({4, 0, 0}, GetParam().mode);
  EXPECT_EQ(b.velocity().x, 0) << "nothing moves before the step";
  seconds(Time::kPhysicsStep);
  EXPECT_NEAR(b.velocity().x, GetParam().expectedSpeed, 1e-6f);
  seconds(Time::kPhysicsStep);
  EXPECT_NEAR(b.velocity().x, GetParam().expectedSpeed, 1e-6f) << "a push is used once";
}

// Force is divided by the mass and scaled by the step (4 / 2 * 0.02 = 0.04), Impulse only divided
// by the mass (2), and VelocityChange ignores the mass (4).
INSTANTIATE_TEST_SUITE_P(Rigidbody, ForceModes,
                         ::testing::Values(ForceCase{ForceMode::Force, 4.f / 2 * Time::kPhysicsStep},
                                           ForceCase{ForceMode::Impulse, 4.f / 2},
                                           ForceCase{ForceMode::VelocityChange, 4.f}),
                         modeName);

TEST_F(RigidbodyFixture, DragSlowsAndBadMassIsRefused) {
  Rigidbody& b = body();
  b.setUseGravity(false);
  b.setDrag(5);
  b.setVelocity({1, 0, 0});
  seconds(Time::kPhysicsStep);
  // Drag is applied linearly, giving 0.9 after one step; an exponential decay would give about
  // 0.905.
  EXPECT_NEAR(b.velocity().x, 1 - 5 * Time::kPhysicsStep, 1e-6f);

  Log::clear();
  b.setMass(0);
  // A refused mass leaves the earlier value, the 1 set by body().
  EXPECT_EQ(b.mass(), 1);
  EXPECT_TRUE(Log::contains("mass"));
}

TEST_F(RigidbodyFixture, DisabledBodyStandsStill) {
  Rigidbody& b = body();
  b.setEnabled(false);
  // Gravity is left on, so a body that was still being stepped would have dropped.
  seconds(0.2f);
  EXPECT_EQ(b.transform().position(), Vec3::zero());
}

}  // namespace
