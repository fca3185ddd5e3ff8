#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/SphereCollider.h"

using namespace engine;

namespace {

// Writes "enter:other@step" (and stay, exit) for every trigger event its object hears.
class TriggerLog : public Component {
public:
  std::vector<std::string> lines;
  void onTriggerEnter(Collider& other) override { note("enter", other); }
  void onTriggerStay(Collider& other) override { note("stay", other); }
  void onTriggerExit(Collider& other) override { note("exit", other); }
  size_t count(const std::string& kind) const {
    size_t n = 0;
    for (const auto& l : lines) n += l.rfind(kind + ":", 0) == 0;
    return n;
  }

private:
  void note(const char* kind, Collider& other) {
    lines.push_back(std::string(kind) + ":" + other.gameObject().name() + "@" +
                    std::to_string(time().physicsSteps()));
  }
};

// Moves its object along x by a fixed amount on each physics step, before the overlap check.
class StepMover : public Component {
public:
  explicit StepMover(float perStep) : perStep_(perStep) {}
  void onPhysicsStep() override { transform().translate({perStep_, 0, 0}); }

private:
  float perStep_;
};

// Switches a collider off the first time its object hears an enter, as a soap bubble's
// destroyer does.
class DisableOtherOnEnter : public Component {
public:
  void onTriggerEnter(Collider& other) override { other.setEnabled(false); }
};

class TriggerFixture : public ::testing::Test {
protected:
  TriggerFixture() { w.setReportFocusAtStart(false); }

  GameObject& box(const char* name, bool trigger, Vec3 at = {}) {
    GameObject& o = w.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider>(Vec3{1, 1, 1}).setTrigger(trigger);
    return o;
  }
  GameObject& sphere(const char* name, float radius, Vec3 at, bool trigger = false) {
    GameObject& o = w.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<SphereCollider>(radius).setTrigger(trigger);
    return o;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) w.tick(Time::kPhysicsStep);
  }

  World w;
};

// A sphere of radius 0.25 from x = -2 at 0.25 per step touches the unit box on steps 5 to 11.
TEST_F(TriggerFixture, SphereCrossingABoxEntersOnceStaysEachLaterStepAndExitsOnce) {
  GameObject& gate = box("gate", true);
  auto& gateLog = gate.addComponent<TriggerLog>();
  GameObject& ball = sphere("ball", 0.25f, {-2, 0, 0});
  ball.addComponent<StepMover>(0.25f);
  auto& ballLog = ball.addComponent<TriggerLog>();
  w.flushPending();
  steps(14);

  std::vector<std::string> expected = {"enter:ball@5"};
  for (int s = 6; s <= 11; ++s) expected.push_back("stay:ball@" + std::to_string(s));
  expected.push_back("exit:ball@12");
  EXPECT_EQ(gateLog.lines, expected);
  EXPECT_EQ(ballLog.count("enter"), 1u);
  EXPECT_EQ(ballLog.count("stay"), 6u);
  EXPECT_EQ(ballLog.lines.back(), "exit:gate@12");
}

TEST_F(TriggerFixture, DisablingMidOverlapExitsAtOnceAndReEnablingEntersAgain) {
  GameObject& gate = box("gate", true);
  auto& log = gate.addComponent<TriggerLog>();
  GameObject& ball = sphere("ball", 0.25f, {});
  w.flushPending();
  steps(2);  // enter, stay
  ball.getComponent<SphereCollider>()->setEnabled(false);
  EXPECT_EQ(log.lines.back(), "exit:ball@2") << "exit comes with the switch, not a step later";
  steps(2);
  EXPECT_EQ(log.lines.size(), 3u) << "a disabled collider raises nothing";
  ball.getComponent<SphereCollider>()->setEnabled(true);
  steps(1);
  EXPECT_EQ(log.lines.back(), "enter:ball@5");
}

TEST_F(TriggerFixture, DestroyedOrDeactivatedPartnerEndsTheOverlapForTheOtherSide) {
  GameObject& gate = box("gate", true);
  auto& log = gate.addComponent<TriggerLog>();
  GameObject& doomed = sphere("doomed", 0.25f, {0.2f, 0, 0});
  GameObject& hidden = sphere("hidden", 0.25f, {-0.2f, 0, 0});
  w.flushPending();
  steps(1);
  w.destroy(doomed);
  hidden.setActive(false);
  EXPECT_EQ(log.lines.back(), "exit:hidden@1");
  steps(1);  // the destroy lands at the end of this frame
  EXPECT_EQ(log.lines.back(), "exit:doomed@2");
  size_t heard = log.lines.size();
  steps(2);
  EXPECT_EQ(log.lines.size(), heard);
}

// The bubble overlaps the soap and the sponge. The soap's handler switches the bubble off while
// the step's events are being delivered: the bubble's own pending enter with the sponge must
// be dropped (nobody heard of it, so no exit either), the soap pair must end with an exit.
TEST_F(TriggerFixture, ColliderSwitchedOffByAHandlerGetsNoFurtherEventsThatStep) {
  GameObject& bubble = sphere("bubble", 0.25f, {}, true);
  auto& bubbleLog = bubble.addComponent<TriggerLog>();
  GameObject& soap = box("soap", true, {0.6f, 0, 0});
  soap.addComponent<DisableOtherOnEnter>();
  auto& soapLog = soap.addComponent<TriggerLog>();
  GameObject& sponge = box("sponge", false, {-0.6f, 0, 0});
  auto& spongeLog = sponge.addComponent<TriggerLog>();
  w.flushPending();
  steps(3);

  EXPECT_EQ(bubbleLog.lines, (std::vector<std::string>{"enter:soap@1", "exit:soap@1"}));
  EXPECT_EQ(soapLog.lines, (std::vector<std::string>{"exit:bubble@1"}))
      << "the enter stopped at the handler that ended it; the exit reached both sides";
  EXPECT_TRUE(spongeLog.lines.empty());
}

TEST_F(TriggerFixture, OverlapsNeedATriggerAndTwoObjects) {
  GameObject& solidA = box("solidA", false);
  auto& logA = solidA.addComponent<TriggerLog>();
  GameObject& solidB = sphere("solidB", 0.5f, {0.5f, 0, 0});
  auto& logB = solidB.addComponent<TriggerLog>();
  GameObject& self = box("self", true, {10, 0, 0});
  self.addComponent<SphereCollider>(0.5f);
  auto& selfLog = self.addComponent<TriggerLog>();
  w.flushPending();
  steps(2);
  EXPECT_TRUE(logA.lines.empty());
  EXPECT_TRUE(logB.lines.empty());
  EXPECT_TRUE(selfLog.lines.empty()) << "an object's colliders never trigger each other";
}

TEST_F(TriggerFixture, DisabledListenerComponentsHearNothing) {
  GameObject& gate = box("gate", true);
  auto& log = gate.addComponent<TriggerLog>();
  log.setEnabled(false);
  sphere("ball", 0.25f, {});
  w.flushPending();
  steps(2);
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
