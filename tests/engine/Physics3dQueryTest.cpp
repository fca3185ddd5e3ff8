/*
 * Checks ray casts against box colliders in a world, and the overlap test between free-standing
 * shapes. The ray tests place boxes through boxAt and cast them along z, so the expected distances
 * can be read off the positions. The overlap tests need no world: each row of a table builds two
 * WorldShape values, and one parameterised test asks shapes::overlaps about them in both orders.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/ShapeQueries.h"
#include "engine/physics3d/SphereCollider.h"

using namespace engine;

namespace {

class RaycastFixture : public ::testing::Test {
protected:
  RaycastFixture() { w.setReportFocusAtStart(false); }

  // The box is 1 wide on each axis, so one at z = 5 has its near face at 4.5. Pending work is
  // flushed before returning because these tests query without ever ticking the world.
  Collider& boxAt(const char* name, Vec3 at, bool trigger = false) {
    GameObject& o = w.createObject(name);
    o.transform().setPosition(at);
    auto& c = o.addComponent<BoxCollider>(Vec3{1, 1, 1});
    c.setTrigger(trigger);
    w.flushPending();
    return c;
  }
  Physics3D& physics() { return w.system<Physics3D>(); }

  World w;
  const Ray forwardFromOrigin{{0, 0, 0}, {0, 0, 1}};
};

TEST_F(RaycastFixture, NearestOfTwoHitsWithPointAndDistance) {
  // The farther box is created first, so a query that returned the first collider it met would
  // fail here.
  boxAt("far", {0, 0, 10});
  Collider& near = boxAt("near", {0, 0, 5});
  RaycastHit hit;
  ASSERT_TRUE(physics().raycast(forwardFromOrigin, 100, hit));
  EXPECT_EQ(hit.collider, &near);
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);
  EXPECT_FLOAT_EQ(hit.point.z, 4.5f);
}

TEST_F(RaycastFixture, MaximumDistanceIsHonoured) {
  boxAt("box", {0, 0, 5});
  RaycastHit hit;
  // The near face lies at 4.5: a limit just short of it misses, while a limit equal to it still
  // counts as a hit.
  EXPECT_FALSE(physics().raycast(forwardFromOrigin, 4.49f, hit));
  EXPECT_TRUE(physics().raycast(forwardFromOrigin, 4.5f, hit));
  EXPECT_FALSE(physics().raycast({{0, 0, 0}, {0, 0, -1}}, 100, hit)) << "behind the origin";
}

TEST_F(RaycastFixture, TriggersAreHitUnlessExcluded) {
  Collider& solid = boxAt("solid", {0, 0, 8});
  Collider& trigger = boxAt("trigger", {0, 0, 3}, true);
  RaycastHit hit;
  ASSERT_TRUE(physics().raycast(forwardFromOrigin, 100, hit));
  EXPECT_EQ(hit.collider, &trigger);
  // The final false leaves triggers out, so the ray passes through the box at z = 3 and reports
  // the solid one behind it.
  ASSERT_TRUE(physics().raycast(forwardFromOrigin, 100, hit, false));
  EXPECT_EQ(hit.collider, &solid);
}

TEST_F(RaycastFixture, DisabledCollidersAndTheOneHoldingTheOriginAreNotHit) {
  Collider& around = boxAt("around", {0, 0, 0});
  Collider& off = boxAt("off", {0, 0, 3});
  Collider& beyond = boxAt("beyond", {0, 0, 6});
  // Switched off after boxAt has flushed it and with no tick in between, so the query has to
  // honour the switch at once.
  off.setEnabled(false);
  auto hits = physics().raycastAll(forwardFromOrigin, 100);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider, &beyond);
  EXPECT_NE(hits[0].collider, &around);
}

TEST_F(RaycastFixture, RaycastAllListsNearestFirst) {
  // Created in the order 9, 3, 6, so neither creation order nor its reverse can produce the
  // expected a, b, c.
  boxAt("c", {0, 0, 9});
  boxAt("a", {0, 0, 3});
  boxAt("b", {0, 0, 6});
  auto hits = physics().raycastAll(forwardFromOrigin, 100);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->gameObject().name(), "a");
  EXPECT_EQ(hits[1].collider->gameObject().name(), "b");
  EXPECT_EQ(hits[2].collider->gameObject().name(), "c");
}

// A unit box turned 45 degrees about y is a diamond |x| + |z| <= 0.707 seen from above: a ray
// at x = 0.6 meets it 0.107 before the centre, one at x = 0.72 passes by.
TEST_F(RaycastFixture, TurnedAndScaledBoxesAreHitWhereTheyReallyAre) {
  Collider& turned = boxAt("turned", {0, 0, 5});
  turned.transform().setEulerAngles({0, 45, 0});
  RaycastHit hit;
  ASSERT_TRUE(physics().raycast({{0.6f, 0, 0}, {0, 0, 1}}, 100, hit));
  // About 4.893. An unturned box ends at x = 0.5 and would be missed, while the bounding box of
  // the turned one would be hit at 4.293.
  EXPECT_NEAR(hit.distance, 5 - (std::sqrt(0.5f) - 0.6f), 1e-4f);
  EXPECT_FALSE(physics().raycast({{0.72f, 0, 0}, {0, 0, 1}}, 100, hit));

  turned.transform().setEulerAngles({0, 0, 0});
  turned.transform().setLocalScale({4, 1, 1});
  // Scaled by 4, the box spans x from -2 to 2, so 1.9 is inside; without the scale the ray would
  // miss it.
  EXPECT_TRUE(physics().raycast({{1.9f, 0, 0}, {0, 0, 1}}, 100, hit));
}

WorldShape sphereShape(Vec3 c, float r) {
  WorldShape s;
  s.kind = WorldShape::Kind::Sphere;
  s.sphere = {c, r};
  return s;
}

// The last argument holds half extents, so the default is a unit box. The box axes are the three
// unit vectors turned by the same rotation, which keeps them at right angles and of length 1.
WorldShape boxShape(Vec3 c, float yawDegrees = 0, Vec3 half = {0.5f, 0.5f, 0.5f}) {
  WorldShape s;
  s.kind = WorldShape::Kind::Box;
  Quat q = Quat::euler(0, 0, yawDegrees);  // turned about z, so the xy plane shows it
  s.box = {c, {q.rotate({1, 0, 0}), q.rotate({0, 1, 0}), q.rotate({0, 0, 1})}, half};
  return s;
}

struct OverlapCase {
  const char* what;
  WorldShape a, b;
  bool overlap;
};

// GoogleTest finds this overload by argument type and prints the label instead of the raw bytes of
// the struct.
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.what; }

// GoogleTest wants unique test names without spaces, so "spheres touching" becomes
// "spherestouching". Two labels that differ only in spaces or punctuation would clash.
std::string caseName(const ::testing::TestParamInfo<OverlapCase>& info) {
  std::string name;
  // The cast to unsigned char is needed because isalnum is undefined for negative char values.
  for (const char* p = info.param.what; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  return name;
}

// Two kinds of row are close calls. The sphere off the corner is 0.424 from the box's nearest
// point (0.5, 0.5), just beyond its radius of 0.4. Two boxes turned 45 degrees face each other
// along the diagonal, where their half widths add up to 1: centres at (1, 1) are 1.414 apart and
// miss, centres at (0.6, 0.6) are 0.849 apart and overlap.
class OverlapTable : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapTable, AgreesWithTheGeometry) {
  const OverlapCase& c = GetParam();
  EXPECT_EQ(shapes::overlaps(c.a, c.b), c.overlap) << c.what;
  // The table lists sphere and box pairs in one order only, so the swapped call covers the other.
  EXPECT_EQ(shapes::overlaps(c.b, c.a), c.overlap) << c.what << " (swapped)";
}

// The turned box reaches 0.707 along x; its bounding box would reach the same along y too,
// so the corner cases tell an oriented test from a bounding-box one.
INSTANTIATE_TEST_SUITE_P(
    Shapes, OverlapTable,
    ::testing::Values(
        OverlapCase{"spheres touching", sphereShape({0, 0, 0}, 1), sphereShape({2, 0, 0}, 1), true},
        OverlapCase{"spheres apart", sphereShape({0, 0, 0}, 1), sphereShape({2.01f, 0, 0}, 1), false},
        OverlapCase{"sphere at a box face", sphereShape({0.9f, 0, 0}, 0.45f), boxShape({0, 0, 0}), true},
        OverlapCase{"sphere off a box corner", sphereShape({0.8f, 0.8f, 0}, 0.4f), boxShape({0, 0, 0}), false},
        OverlapCase{"sphere inside a box", sphereShape({0.1f, 0, 0}, 0.1f), boxShape({0, 0, 0}), true},
        OverlapCase{"boxes side by side", boxShape({0, 0, 0}), boxShape({0.99f, 0, 0}), true},
        OverlapCase{"boxes apart", boxShape({0, 0, 0}), boxShape({1.01f, 0, 0}), false},
        OverlapCase{"turned box tip into a face", boxShape({0, 0, 0}, 45), boxShape({1.2f, 0, 0}), true},
        OverlapCase{"turned box beside a corner", boxShape({0, 0, 0}, 45), boxShape({1.05f, 1.05f, 0}), false},
        OverlapCase{"turned boxes with facing edges apart", boxShape({0, 0, 0}, 45),
                    boxShape({1, 1, 0}, 45), false},
        OverlapCase{"turned boxes with facing edges crossed", boxShape({0, 0, 0}, 45),
                    boxShape({0.6f, 0.6f, 0}, 45), true}),
    caseName);

}  // namespace
