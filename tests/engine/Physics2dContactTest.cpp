#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

using namespace engine;

namespace {

// Writes "enter:other@step" and the like for every 2D event its object hears, with the
// height of its object at that moment.
class ContactLog : public Component {
public:
  std::vector<std::string> lines;
  Vec2 lastNormal{};
  float heightAtEnter = 0;
  void onCollisionEnter2D(const Collision2D& c) override {
    lastNormal = c.normal;
    heightAtEnter = transform().position().y;
    note("enter", c.collider->gameObject().name());
  }
  void onCollisionExit2D(const Collision2D& c) override { note("exit", c.collider->gameObject().name()); }
  void onTriggerEnter2D(Collider2D& other) override { note("tenter", other.gameObject().name()); }
  void onTriggerExit2D(Collider2D& other) override { note("texit", other.gameObject().name()); }

private:
  void note(const char* kind, const std::string& other) {
    lines.push_back(std::string(kind) + ":" + other + "@" + std::to_string(time().physicsSteps()));
  }
};

// Switches the other collider off (or destroys its object) on the first contact it hears.
class RemoveOnEnter : public Component {
public:
  bool destroy = false;
  void onCollisionEnter2D(const Collision2D& c) override {
    if (destroy)
      world().destroy(c.collider->gameObject());
    else
      c.collider->setEnabled(false);
  }
};

class SlideRight : public Component {
public:
  void onUpdate() override { transform().translate({2 * time().deltaTime(), 0, 0}); }
};

class ContactFixture : public ::testing::Test {
protected:
  ContactFixture() { w.setReportFocusAtStart(false); }
  GameObject& faller(Vec3 at) {
    GameObject& o = w.createObject("figure");
    o.transform().setPosition(at);
    o.addComponent<Rigidbody2D>().setFreezeRotation(true);
    o.addComponent<BoxCollider2D>();
    return o;
  }
  GameObject& block(const char* name, Vec3 at, Vec2 size, bool trigger = false) {
    GameObject& o = w.createObject(name);
    o.transform().setPosition(at);
    auto& box = o.addComponent<BoxCollider2D>();
    box.setSize(size);
    box.setTrigger(trigger);
    return o;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) w.tick(Time::kPhysicsStep);
  }
  World w;
};

// The figure's bottom starts 0.5 above the ground's top: it lands after about 16 steps.
TEST_F(ContactFixture, ALandingNamesTheOtherColliderToBothSidesOnceWithMirroredNormals) {
  GameObject& figure = faller({0, 1.5f, 0});
  auto& figureLog = figure.addComponent<ContactLog>();
  GameObject& ground = block("Ground", {0, 0, 0}, {10, 1});
  auto& groundLog = ground.addComponent<ContactLog>();
  steps(60);
  ASSERT_EQ(figureLog.lines.size(), 1u);
  EXPECT_EQ(figureLog.lines[0].substr(0, 13), "enter:Ground@");
  EXPECT_EQ(groundLog.lines[0].substr(0, 13), "enter:figure@");
  EXPECT_EQ(figureLog.lines[0].substr(13), groundLog.lines[0].substr(13));
  EXPECT_NEAR(figureLog.lastNormal.y, -1, 1e-5f);  // from the figure down to the ground
  EXPECT_NEAR(groundLog.lastNormal.y, 1, 1e-5f);
  // Delivered after the step: the figure's transform already stands where Box2D put it.
  EXPECT_LT(figureLog.heightAtEnter, 1.05f);

  figure.getComponent<Rigidbody2D>()->setVelocity({0, 5});
  steps(5);
  EXPECT_EQ(figureLog.lines.back().substr(0, 11), "exit:Ground");
}

TEST_F(ContactFixture, ASensorReportsEnterAndExitAndLetsTheBodyFallThrough) {
  GameObject& figure = faller({0, 3, 0});
  auto& log = figure.addComponent<ContactLog>();
  block("Gate", {0, 1, 0}, {4, 0.2f}, true);
  steps(60);
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0].substr(0, 11), "tenter:Gate");
  EXPECT_EQ(log.lines[1].substr(0, 10), "texit:Gate");
  EXPECT_LT(figure.transform().position().y, 0);
}

// Switching off or destroying a collider from a handler ends its contacts with one exit to
// the other side and never touches it again (ASan watches the destroyed one).
TEST_F(ContactFixture, RemovingTheOtherColliderInsideAHandlerEndsTheContactCleanly) {
  for (bool destroy : {false, true}) {
    World world;
    world.setReportFocusAtStart(false);
    GameObject& figure = world.createObject("figure");
    figure.transform().setPosition({0, 1.5f, 0});
    figure.addComponent<Rigidbody2D>();
    figure.addComponent<BoxCollider2D>();
    auto& log = figure.addComponent<ContactLog>();
    figure.addComponent<RemoveOnEnter>().destroy = destroy;
    GameObject& ground = world.createObject("Ground");
    ground.addComponent<BoxCollider2D>().setSize({10, 1});
    for (int i = 0; i < 80; ++i) world.tick(Time::kPhysicsStep);
    ASSERT_EQ(log.lines.size(), 2u) << destroy;
    EXPECT_EQ(log.lines[1].substr(0, 11), "exit:Ground");
    EXPECT_LT(figure.transform().position().y, 0) << "fell through once the ground was gone";
  }
}

// A platform moved by its transform (no body of its own) hits a figure hanging in the air.
TEST_F(ContactFixture, AColliderMovedByItsTransformPushesIntoABody) {
  GameObject& figure = faller({0, 0, 0});
  figure.getComponent<Rigidbody2D>()->setGravityScale(0);
  auto& log = figure.addComponent<ContactLog>();
  GameObject& platform = block("Left", {-3, 0, 0}, {2, 0.5f});
  platform.addComponent<SlideRight>();
  for (int i = 0; i < 90; ++i) w.tick(1.f / 60.f);
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines[0].substr(0, 10), "enter:Left");
  EXPECT_GT(figure.transform().position().x, 0.5f) << "pushed along";
}

TEST_F(ContactFixture, APointQueryFindsTheColliderUnderIt) {
  block("Left", {-3, 0, 0}, {2, 2});
  block("Right", {3, 0, 0}, {2, 2}, true);
  w.tick(0);
  auto& p = w.system<Physics2D>();
  ASSERT_NE(p.overlapPoint({-3.5f, 0.5f}), nullptr);
  EXPECT_EQ(p.overlapPoint({-3.5f, 0.5f})->gameObject().name(), "Left");
  EXPECT_EQ(p.overlapPoint({3, 0})->gameObject().name(), "Right");
  EXPECT_EQ(p.overlapPoint({0, 0}), nullptr);
}

}  // namespace

namespace {

class PressLog : public Component {
public:
  int downs = 0;
  void onPointerDown(const PointerEvent&) override { ++downs; }
};

// A press at the screen centre reaches the 2D collider in front of the camera, even with a
// 3D collider on the same line further away; a press beside it reaches nothing.
TEST(Collider2DPickerTest, APressOnA2DColliderReachesItsObjectBeforeThe3DColliders) {
  Screen::reset();
  World w;
  w.setReportFocusAtStart(false);
  GameObject& cam = w.createObject("cam");
  cam.setTag("MainCamera");
  cam.addComponent<Camera>().setOrthographic(true);
  cam.getComponent<Camera>()->setOrthographicSize(5);
  cam.transform().setPosition({0, 0, -10});
  GameObject& console = w.createObject("console");
  console.addComponent<BoxCollider2D>();
  auto& log = console.addComponent<PressLog>();
  GameObject& wall = w.createObject("wall");
  wall.transform().setPosition({0, 0, 5});
  wall.addComponent<BoxCollider>(Vec3{10, 10, 1});
  auto& wallLog = wall.addComponent<PressLog>();
  w.flushPending();
  Input& input = w.system<Input>();
  const Vec2 centre{Screen::width() / 2.f, Screen::height() / 2.f};
  for (Vec2 at : {centre, Vec2{centre.x + Screen::width() * 0.3f, centre.y}}) {
    input.setPointer(at, true);
    w.tick(1 / 60.f);
    input.setPointer(at, false);
    w.tick(1 / 60.f);
  }
  EXPECT_EQ(log.downs, 1);
  EXPECT_EQ(wallLog.downs, 1) << "the press beside the console met the wall";
}

}  // namespace
