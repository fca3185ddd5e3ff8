/*
 * Checks how transforms combine down a parent chain and what moving or reparenting them does to
 * the world and local pose. It also covers lookup by path, the refusal of parent cycles, and the
 * conversion between Euler degrees and quaternions. Positions go through expectNear, because
 * rotations leave small float errors.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace {
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(TransformTest, WorldPoseFollowsTheParentChain) {
  World w;
  GameObject& parent = w.createObject("parent");
  GameObject& child = w.createObject("child", &parent.transform());
  parent.transform().setLocalPosition({1, 2, 3});
  parent.transform().setLocalEulerAngles({0, 0, 90});
  parent.transform().setLocalScale({2, 2, 2});
  child.transform().setLocalPosition({1, 0, 0});
  // Scale applies first, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns 90
  // degrees about z to (0, 2, 0), and the parent's (1, 2, 3) makes it (1, 4, 3).
  expectNear(child.transform().position(), {1, 4, 3});
  expectNear(child.transform().lossyScale(), {2, 2, 2});
  child.transform().setPosition({0, 0, 0});
  expectNear(child.transform().position(), {0, 0, 0});
  expectNear(parent.transform().inverseTransformPoint(child.transform().position()),
             child.transform().localPosition());
}

TEST(TransformTest, ReparentingKeepsTheWorldPoseAndFindWalksPaths) {
  World w;
  GameObject& a = w.createObject("a");
  GameObject& b = w.createObject("b");
  GameObject& c = w.createObject("c", &b.transform());
  a.transform().setPosition({5, 0, 0});
  c.transform().setPosition({1, 1, 1});
  c.transform().setParent(&a.transform());
  expectNear(c.transform().position(), {1, 1, 1});
  expectNear(c.transform().localPosition(), {-4, 1, 1});
  EXPECT_EQ(b.transform().childCount(), 0u);
  GameObject& d = w.createObject("d", &c.transform());
  d.setActive(false);
  EXPECT_EQ(a.transform().find("c/d"), &d.transform()) << "find sees inactive children";
  EXPECT_EQ(a.transform().find("c/x"), nullptr);
  // The chain is a > c > d, so this would close a loop; the call leaves a a root.
  a.transform().setParent(&d.transform());
  EXPECT_EQ(a.transform().parent(), nullptr) << "an object cannot become its own descendant";
}

TEST(TransformTest, EulerDegreesRoundTrip) {
  struct Case {
    Vec3 in;
  };
  for (Vec3 e : {Vec3{0, 0, 0}, Vec3{30, 45, 60}, Vec3{350, 10, 0}, Vec3{0, 270, 15}, Vec3{80, 200, 300}}) {
    Quat q = Quat::euler(e);
    Vec3 back = q.eulerAngles();
    // The rotations are compared first, then the triple itself: 350 must come back as 350, not as
    // -10.
    EXPECT_LT(Quat::angle(q, Quat::euler(back)), 0.01f) << e.x << "," << e.y << "," << e.z;
    expectNear(back, e, 0.01f);
  }
  // z first, then x, then y: the forward axis after yaw 90 points along +x.
  expectNear(Quat::euler(0, 90, 0).rotate({0, 0, 1}), {1, 0, 0});
}
