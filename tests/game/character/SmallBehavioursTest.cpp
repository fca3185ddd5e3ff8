// The small behaviours round the pet: the blob shadow's strength, the push of a body, the
// object that removes itself, and a picture turned inside out.

#include <gtest/gtest.h>

#include "engine/backend/headless/Harness.h"
#include "engine/core/World.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/character/Moving.h"
#include "game/character/ReverseNormals.h"
#include "game/character/ShadowScript.h"
#include "game/character/destroyz.h"

namespace {

// Each case reads start, distance, expected strength. From a start of 1, distances 0, 0.5 and 1
// all give full strength, 2 gives 0.7 and 10 gives 0.3; the lowest value expected is 0.2, for
// start 0 and distance 5.
TEST(ShadowScript, IsFullOnTheFloorAndFadesToAFifthAsTheLegRises) {
  struct Case {
    float start, distance, strength;
  };
  for (const Case& c : {Case{1, 0, 1}, Case{0, 0, 1}, Case{1, 1, 1}, Case{1, 0.5f, 1}, Case{1, 2, 0.7f},
                        Case{1, 10, 0.3f}, Case{0, 5, 0.2f}})
    EXPECT_FLOAT_EQ(game::ShadowScript::strength(c.start, c.distance), c.strength) << c.start << " " << c.distance;
}

// The three advances add up to 0.5 s, 1.1 s and 1.6 s: moving down at the first, at rest but still
// present at the second, gone at the third.
TEST(SmallBehaviours, APushedBodySlidesDownAndStopsAndTheDropGoesAfterASecondAndAHalf) {
  engine::Harness harness;
  engine::GameObject& drop = harness.world().createObject("Drop");
  auto& body = drop.addComponent<engine::Rigidbody>();
  // With gravity on, the body would gain downward speed by itself and the velocity checks would
  // say nothing about the push.
  body.setUseGravity(false);
  body.setMass(0.02f);
  drop.addComponent<game::Moving>();
  drop.addComponent<game::destroyz>();
  harness.advance(0.5f);
  EXPECT_LT(body.velocity().y, 0) << "pushed down";
  harness.advance(0.6f);
  EXPECT_NEAR(body.velocity().y, 0, 1e-4f) << "and stopped by the push back";
  EXPECT_NE(harness.world().findAny("Drop"), nullptr);
  harness.advance(0.5f);
  // Looked up by name, because the drop and body references must not be used once the object is
  // gone.
  EXPECT_EQ(harness.world().findAny("Drop"), nullptr);
}

TEST(SmallBehaviours, InsideOutIsThePictureSeenFromBehindAndNothingWithoutOne) {
  engine::Harness harness;
  engine::GameObject& wall = harness.world().createObject("Wall");
  auto& picture = wall.addComponent<engine::SpriteRenderer>();
  wall.addComponent<game::ReverseNormals>();
  // This object has no SpriteRenderer. Nothing is asserted about it; getting through the step is
  // the check.
  harness.world().createObject("Bare").addComponent<game::ReverseNormals>();
  harness.step();
  EXPECT_TRUE(picture.flipX());
}

}  // namespace
