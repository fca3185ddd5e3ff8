/*
 * Exercises the drawing components inside a small World, using pictures from the fixture folder.
 * Sprites and quads resolve names through Resources, animation bindings write into the components
 * by property path, and ScreenProjection turns object transforms into screen rectangles.
 * Resources, the shared rasteriser, the screen and the log are reached through static calls and
 * outlive a single test, so the fixture sets them up before each test and clears the loaded assets
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/AnimationProperties.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/RenderBinders.h"
#include "engine/render/ScreenProjection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

class RenderComponentsFixture : public ::testing::Test {
protected:
  RenderComponentsFixture() {
    w.setReportFocusAtStart(false);
    Screen::reset();
    Resources::setAssetRoot(std::string(PC_FIXTURES_DIR) + "/render");
    Log::clear();
  }
  ~RenderComponentsFixture() override {
    Resources::reset();
    SvgRasterizer::shared().clear();
  }

  // Pending work is flushed before returning, so the component has joined the world when the test
  // uses it. The world owns it; the reference must not outlive the fixture.
  template <class T>
  T& make(const char* name) {
    T& c = w.createObject(name).addComponent<T>();
    w.flushPending();
    return c;
  }

  World w;
};

TEST_F(RenderComponentsFixture, SpriteSizeIsThePictureOverAHundredUnlessSet) {
  auto& whole = make<SpriteRenderer>("whole");
  whole.setSprite("halves");
  // The whole picture is 40 x 20 pixels, which at a hundred pixels per unit gives 0.4 x 0.2.
  EXPECT_EQ(whole.size(), (Vec2{0.4f, 0.2f}));
  auto& badge = make<SpriteRenderer>("badge");
  badge.setSprite("halves#badge");
  EXPECT_EQ(badge.sprite().frame(), (Rect{4, 4, 8, 6}));
  EXPECT_NEAR(badge.size().x, 0.08f, 1e-6f);
  badge.setSize({2, 1});
  EXPECT_EQ(badge.size(), (Vec2{2, 1}));
  // Dropping the explicit size brings back the one derived from the frame: 6 pixels high gives
  // 0.06.
  badge.resetSize();
  EXPECT_NEAR(badge.size().y, 0.06f, 1e-6f);

  auto& missing = make<SpriteRenderer>("missing");
  missing.setSprite("halves#nosuch");
  EXPECT_TRUE(missing.sprite().empty());
  // A name that climbs out of the asset root leaves the sprite empty and logs a refusal, where an
  // unknown element merely gives an empty sprite.
  missing.setSprite("../secret");
  EXPECT_TRUE(missing.sprite().empty());
  EXPECT_TRUE(Log::contains("refused path"));
}

TEST_F(RenderComponentsFixture, QuadsSharingAMaterialShareItsOffsetAndColour) {
  auto eye = Resources::material("Eye");
  auto& left = make<QuadRenderer>("left");
  auto& right = make<QuadRenderer>("right");
  left.setMaterial(eye);
  // Asking for the same name again yields the same material object, which is why writes through
  // left show up in right.
  right.setMaterial(Resources::material("Eye"));
  left.material()->mainTextureOffset = {0.25f, -0.1f};
  left.material()->color.a = 0.5f;
  EXPECT_EQ(right.material()->mainTextureOffset, (Vec2{0.25f, -0.1f}));
  EXPECT_EQ(right.material()->color.a, 0.5f);

  auto& own = make<QuadRenderer>("own");
  // An instantiated material is a separate copy, so zeroing its offset must leave the shared one
  // alone.
  own.setMaterial(Resources::instantiateMaterial("Eye"));
  own.material()->mainTextureOffset = {0, 0};
  EXPECT_EQ(left.material()->mainTextureOffset, (Vec2{0.25f, -0.1f}));

  EXPECT_TRUE(left.picture().empty());
  eye->mainTexture = Resources::loadTexture("halves");
  EXPECT_EQ(left.picture().texture(), eye->mainTexture) << "follows the material's texture";
  EXPECT_EQ(right.picture().frame(), (Rect{0, 0, 40, 20}));
}

TEST_F(RenderComponentsFixture, ClipsKeySpritesAndColoursOfRenderers) {
  RenderBinders::registerAll();  // again: other tests in this process may have put their own in
  auto& sprite = make<SpriteRenderer>("sprite");
  PropertyTarget alpha = AnimationProperties::bind(sprite.gameObject(), "color.a");
  ASSERT_TRUE(alpha.setNumber);
  EXPECT_EQ(alpha.owner, &sprite);
  // Only alpha is written; the other three channels keep their default of 1.
  alpha.setNumber(0.25f);
  EXPECT_EQ(sprite.color(), (Color{1, 1, 1, 0.25f}));

  PropertyTarget swap = AnimationProperties::bind(sprite.gameObject(), "sprite");
  ASSERT_TRUE(swap.setName);
  // A name has no value halfway between two keys, so the target is marked as stepped.
  EXPECT_TRUE(swap.stepped);
  swap.setName("halves#badge");
  EXPECT_EQ(sprite.spriteName(), "halves#badge");
  EXPECT_FALSE(sprite.sprite().empty());

  auto& quad = make<QuadRenderer>("quad");
  quad.setMaterial(Resources::instantiateMaterial("Lips"));
  AnimationProperties::bind(quad.gameObject(), "color.g").setNumber(0.3f);
  EXPECT_EQ(quad.material()->color.g, 0.3f);

  auto& label = make<TextLabel>("label");
  AnimationProperties::bind(label.gameObject(), "color.r").setNumber(0);
  EXPECT_EQ(label.color().r, 0);

  // Binding fails both for a channel that does not exist and for an object with no component to
  // take the colour.
  EXPECT_FALSE(AnimationProperties::bind(sprite.gameObject(), "color.q"));
  EXPECT_FALSE(AnimationProperties::bind(w.createObject("bare"), "color.r"));
}

// 540 x 960 with an orthographic half height of 9.6: 50 pixels per unit, origin at the centre.
TEST_F(RenderComponentsFixture, ProjectionPlacesTurnsAndMirrorsWorldRectangles) {
  auto& camera = make<Camera>("camera");
  camera.setOrthographic(true);
  camera.setOrthographicSize(9.6f);
  camera.transform().setPosition({0, 0, -10});
  const ScreenProjection projection(camera);
  GameObject& thing = w.createObject("thing");
  thing.transform().setPosition({1, 2, 0});

  ScreenQuad q = projection.quad(thing.transform(), {0, 0}, {2, 1});
  // The centre of the screen is 270,480 and screen y runs downwards, so world 1,2 lands at 270 +
  // 50 = 320 and 480 - 100 = 380.
  EXPECT_NEAR(q.center.x, 320, 1e-3f);
  EXPECT_NEAR(q.center.y, 380, 1e-3f);
  EXPECT_NEAR(q.size.x, 100, 1e-3f);
  EXPECT_NEAR(q.size.y, 50, 1e-3f);
  EXPECT_NEAR(q.angle, 0, 1e-3f);
  EXPECT_FALSE(q.mirrored);

  thing.transform().setEulerAngles({0, 0, 90});  // anticlockwise in the world: clockwise -90 on screen
  // A quarter turn carries the local offset 1,0 to 0,1, putting the centre at world 1,3: x stays
  // 320 and y becomes 480 - 150 = 330.
  q = projection.quad(thing.transform(), {1, 0}, {2, 1});
  EXPECT_NEAR(q.angle, -90, 1e-3f);
  EXPECT_NEAR(q.center.x, 320, 1e-3f) << "the local offset turns with the object";
  EXPECT_NEAR(q.center.y, 330, 1e-3f);

  thing.transform().setEulerAngles({0, 0, 0});
  thing.transform().setLocalScale({-1, 2, 1});
  q = projection.quad(thing.transform(), {0, 0}, {2, 1});
  EXPECT_TRUE(q.mirrored);
  // 180 and -180 are the same turn, so either sign is accepted.
  EXPECT_NEAR(std::fabs(q.angle), 180, 1e-3f);
  EXPECT_NEAR(q.size.y, 100, 1e-3f);
  // Depth and sideways position do not change the scale under an orthographic camera.
  EXPECT_NEAR(projection.pixelsPerUnit({5, 5, 3}), 50, 1e-3f);
}

}  // namespace
