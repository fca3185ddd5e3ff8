/*
 * Steps a 32-particle emitter by hand and checks its population, motion and fading. The fixture
 * emits ten particles a second with a one second lifetime, so counts follow from simple products.
 * Most tests call simulate directly; one goes through World::tick to show that the component's
 * update hook does the same work.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"

using namespace engine;

namespace {

class ParticlesFixture : public ::testing::Test {
protected:
  ParticlesFixture() : emitter(w.createObject("sparkle").addComponent<ParticleEmitter>(32)) {
    w.setReportFocusAtStart(false);
    emitter.setRate(10);
    emitter.setLifetime(1);
    w.flushPending();
  }
  void run(float seconds, float step = 0.05f) {
    // The small margin absorbs rounding in the summed steps; without it, half a second in steps of
    // 0.05 could run an eleventh step.
    for (float t = 0; t < seconds - 1e-4f; t += step) emitter.simulate(step);
  }

  // Must stay declared before emitter, whose initialiser creates an object in this world.
  World w;
  ParticleEmitter& emitter;
};

TEST_F(ParticlesFixture, EmissionOnKeepsRateTimesLifetimeAliveAndOffLetsThemDie) {
  run(0.5f);
  EXPECT_EQ(emitter.aliveCount(), 5u);
  run(2);
  EXPECT_EQ(emitter.aliveCount(), 10u) << "as many die as are born";
  emitter.setEmitting(false);
  run(0.5f);
  EXPECT_EQ(emitter.aliveCount(), 5u) << "live ones finish their lifetime";
  run(0.6f);
  EXPECT_EQ(emitter.aliveCount(), 0u);
  emitter.setEmitting(true);
  run(0.3f);
  EXPECT_EQ(emitter.aliveCount(), 3u) << "no backlog from the time it was off";
}

TEST_F(ParticlesFixture, ThePoolNeverGrowsAndBurstsStopAtItsCapacity) {
  const Particle* storage = emitter.particles().data();
  emitter.setRate(1000);
  run(1);
  EXPECT_EQ(emitter.aliveCount(), 32u);
  emitter.emit(50);
  EXPECT_EQ(emitter.aliveCount(), 32u);
  EXPECT_EQ(emitter.capacity(), 32u);
  // An unchanged data pointer shows that the pool was not reallocated while it was full.
  EXPECT_EQ(emitter.particles().data(), storage);
  emitter.clear();
  emitter.setEmitting(false);
  emitter.emit(3);
  EXPECT_EQ(emitter.aliveCount(), 3u) << "a burst comes whether emitting or not";
}

TEST_F(ParticlesFixture, ParticlesFlyUpFromTheObjectAndFallUnderGravity) {
  emitter.transform().setPosition({2, 1, 0});
  emitter.setSpread(0);
  emitter.setStartSpeed(4);
  emitter.setEmitting(false);
  emitter.setLifetime(10);
  // The position, spread and speed are set first because the particle takes its starting state
  // from them here.
  emitter.emit(1);
  const Particle born = emitter.particles()[0];
  EXPECT_EQ(born.position, (Vec3{2, 1, 0}));
  EXPECT_NEAR(born.velocity.y, 4, 1e-5f);
  emitter.setGravityModifier(1);
  run(1, 0.01f);
  const Particle later = emitter.particles()[0];
  EXPECT_NEAR(later.velocity.y, 4 - 9.81f, 1e-3f);
  // Stepwise integration drifts from the exact curve by about 9.81 * 0.01 / 2 = 0.049 after one
  // second, hence the wider tolerance.
  EXPECT_NEAR(later.position.y, 1 + 4 - 9.81f / 2, 0.06f);
  EXPECT_NEAR(later.position.x, 2, 1e-5f);
}

TEST_F(ParticlesFixture, FadeOutFollowsAgeAndTheUpdateHookSimulates) {
  emitter.setEmitting(false);
  emitter.setStartColor({1, 0.5f, 0, 0.8f});
  emitter.emit(1);
  w.tick(0.25f);
  const Particle p = emitter.particles()[0];
  EXPECT_NEAR(p.age, 0.25f, 1e-5f);
  // A quarter of the one second life has passed, so alpha is 0.8 * 0.75 = 0.6; green is not faded.
  EXPECT_NEAR(emitter.colorOf(p).a, 0.6f, 1e-5f);
  EXPECT_NEAR(emitter.colorOf(p).g, 0.5f, 1e-5f);
  emitter.setFadeSteps(10);  // three quarters of its life left shows as the step above, 0.8
  EXPECT_NEAR(emitter.colorOf(p).a, 0.64f, 1e-5f);
  emitter.setFadeOut(false);
  EXPECT_NEAR(emitter.colorOf(p).a, 0.8f, 1e-5f);
}

}  // namespace
