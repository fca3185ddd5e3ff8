/*
 * Builds jointed puppets from rig files and checks how drawn parts relate to the bone objects that
 * move them. Building creates a hierarchy of transforms under the puppet, while clothing starts
 * with bones of its own and is then bound to a character's by name. The bone list runs parallel to
 * the part list, so replacing it needs one entry per part. Malformed rigs must fail and leave a
 * reason in the log.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/PuppetRenderer.h"
#include "engine/render/PuppetRig.h"
#include "engine/render/RenderScene.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

class PuppetFixture : public ::testing::Test {
protected:
  PuppetFixture() {
    w.setReportFocusAtStart(false);
    Resources::setAssetRoot(std::string(PC_FIXTURES_DIR) + "/render");
    Log::clear();
  }
  // The asset settings and the shared rasteriser outlive the fixture, so they are cleared here to
  // keep one test's pictures out of the next.
  ~PuppetFixture() override {
    Resources::reset();
    SvgRasterizer::shared().clear();
  }

  PuppetRenderer& puppet(const char* name) {
    PuppetRenderer& p = w.createObject(name).addComponent<PuppetRenderer>();
    w.flushPending();
    return p;
  }

  World w;
};

TEST_F(PuppetFixture, BuildMakesOneBoneObjectPerPartAtItsPivot) {
  PuppetRenderer& doll = puppet("doll");
  // Moving the puppet before it is built shows that bones are placed relative to it: the expected
  // x positions below are all 3.
  doll.transform().setPosition({3, 0, 0});
  ASSERT_TRUE(doll.build("doll/puppet"));
  // Drawing order, whatever the order in the file.
  ASSERT_EQ(doll.parts().size(), 3u);
  EXPECT_EQ(doll.parts()[0].name, "body");
  EXPECT_EQ(doll.parts()[2].name, "hat");

  Transform* body = doll.transform().find("body");
  Transform* head = doll.transform().find("body/head");
  Transform* hat = doll.transform().find("body/head/hat");
  ASSERT_TRUE(body && head && hat);
  EXPECT_EQ(doll.bones(), (std::vector<Transform*>{body, head, hat}));
  expectNear(body->position(), {3, 0, 0});  // the body's pivot is the origin
  // Rig pixels become units at a hundred to one, so a head pivot 40 px above the body's lies 0.4
  // higher.
  expectNear(head->position(), {3, 0.4f, 0});
  expectNear(hat->position(), {3, 0.7f, 0});
  EXPECT_FALSE(hat->gameObject().activeSelf()) << "hidden in the rig";
  EXPECT_TRUE(head->gameObject().activeSelf());

  // The head's picture (30 x 30 around 50,35) sits 15 px above its pivot at 50,50.
  const auto& headPart = doll.parts()[1];
  // Centres are relative to the part's own pivot with y pointing up: 50 - 35 = 15 px gives 0.15.
  EXPECT_NEAR(doll.partCenter(headPart).x, 0, 1e-5f);
  EXPECT_NEAR(doll.partCenter(headPart).y, 0.15f, 1e-5f);
  EXPECT_NEAR(doll.partSize(headPart).x, 0.3f, 1e-5f);
  EXPECT_FALSE(doll.build("doll/puppet")) << "bones exist already";
}

TEST_F(PuppetFixture, ClothingBindsToTheCharactersBonesByName) {
  PuppetRenderer& doll = puppet("doll");
  ASSERT_TRUE(doll.build("doll/puppet"));
  PuppetRenderer& coat = puppet("coat");
  // The coat's bones carry the names to match, "body" and "tail"; its part names, such as
  // "coat_body", differ from them and play no part in the match.
  GameObject& coatBody = w.createObject("body", &coat.transform());
  GameObject& coatTail = w.createObject("tail", &coat.transform());
  coat.addPart("coat_body", {}, coatBody.transform(), {50, 70}, 0);
  coat.addPart("coat_tail", {}, coatTail.transform(), {70, 80}, 1);

  const auto missing = coat.bindTo(doll);
  // The doll has no "tail", so that name is returned and its slot becomes null, while the other
  // part is still bound.
  EXPECT_EQ(missing, (std::vector<std::string>{"tail"}));
  EXPECT_EQ(coat.bones()[0], doll.bone("body"));
  EXPECT_EQ(coat.bones()[1], nullptr);

  // The bones are the character's: when the character goes, the coat lets go of them.
  w.destroy(doll.gameObject());
  // The tick lets the destruction take effect; afterwards the coat must read null, not a pointer
  // to a bone that is gone.
  w.tick(0.016f);
  EXPECT_EQ(coat.bones()[0], nullptr);
}

TEST_F(PuppetFixture, BoneListsCanBeReadAndReplacedOnlyWhole) {
  PuppetRenderer& doll = puppet("doll");
  ASSERT_TRUE(doll.build("doll/puppet"));
  std::vector<Transform*> bones = doll.bones();
  std::swap(bones[0], bones[1]);
  EXPECT_TRUE(doll.setBones(bones));
  // Lookup goes by the part's slot, not by the name of the object in it: after the swap, "body"
  // yields the transform that was built for the head.
  EXPECT_EQ(doll.bone("body"), bones[0]);
  // One bone for three parts is refused outright, with both counts in the log.
  EXPECT_FALSE(doll.setBones({bones[0]}));
  EXPECT_TRUE(Log::contains("1 bones given for 3 parts"));
}

TEST_F(PuppetFixture, BadRigsAreRefusedWithAReason) {
  struct Case {
    const char* json;
    const char* reason;
  };
  const Case cases[] = {
      {R"({"svg": "p.svg", "parts": [{"name": "a", "parent": "zz", "pivot": [0, 0]}]})", "unknown parent"},
      {R"({"svg": "p.svg", "parts": [{"name": "a", "pivot": [0, 0]}, {"name": "a", "pivot": [1, 1]}]})",
       "appears twice"},
      {R"({"svg": "p.svg", "parts": [{"name": "a", "pivot": [0]}]})", "must be [x, y]"},
      {R"({"svg": "../up.svg", "parts": []})", "not a safe path"},
      {R"({"svg": "p.svg", "pixelsPerUnit": 0, "parts": []})", "pixelsPerUnit"},
      {R"({"svg": "p.svg", "parts": [)", "refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Emptied for each case, so a reason logged by an earlier rig cannot satisfy the check.
    Log::clear();
    EXPECT_FALSE(PuppetRig::parse(c.json, "doll", "test"));
    EXPECT_TRUE(Log::contains(c.reason));
  }
  // A loop of parents is tested through a rig file, which also covers the loading path.
  EXPECT_FALSE(PuppetRig::load("doll/looped"));
  EXPECT_TRUE(Log::contains("loop"));
  EXPECT_FALSE(puppet("x").build("doll/nosuch"));
}

}  // namespace
