/*
 * Covers calls made by operation name: delayed and repeating invokes, their cancelling, messages
 * to a whole object, and names nobody knows. The fixture loads a scene with two Probes on one
 * object and clears the shared journal, where Probes write what reached them. Tests then run the
 * clock in 0.02 s steps and count the journal lines.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "support/Probe.h"

using namespace engine;
using probe::journal;
using probe::Probe;

namespace {
struct Fixture : ::testing::Test {
  World w;
  Probe* p = nullptr;
  void SetUp() override {
    w.setReportFocusAtStart(false);
    // Loading the scene runs this callback, so p is set only after loadScene.
    w.registerScene(0, "s", [this](World& w) {
      GameObject& o = w.createObject("o");
      p = &o.addComponent<Probe>("p");
      o.addComponent<Probe>("q");
    });
    w.loadScene(0);
    w.tick(0.f);
    journal().clear();
  }
  // Counts the first probe alone; lines of its neighbour begin with "q.".
  int pings() { return int(std::count(journal().begin(), journal().end(), "p.ping")); }
  void run(float seconds) {
    // Adding 0.5 rounds to the nearest step count, so a quotient a hair under 5 still gives five
    // ticks and not four.
    for (int i = 0; i < int(seconds / 0.02f + 0.5f); ++i) w.tick(0.02f);
  }
};
}  // namespace

using InvokeTest = Fixture;

TEST_F(InvokeTest, InvokeCallsOnceAfterTheDelay) {
  p->invoke("Ping", 0.1f);
  EXPECT_TRUE(p->isInvoking("Ping"));
  // Checked at 0.08 s and 0.12 s, on either side of the delay, so the sum of the steps need not
  // hit 0.1 exactly.
  run(0.08f);
  EXPECT_EQ(pings(), 0);
  run(0.04f);
  EXPECT_EQ(pings(), 1);
  run(0.5f);
  EXPECT_EQ(pings(), 1);
  EXPECT_FALSE(p->isInvoking());
}

TEST_F(InvokeTest, InvokeRepeatingFirstCallsAfterTheDelayThenEveryPeriod) {
  p->invokeRepeating("Ping", 0.2f, 0.1f);
  run(0.1f);
  EXPECT_EQ(pings(), 0);
  run(0.1f);
  EXPECT_EQ(pings(), 1);
  // Calls fall at 0.3, 0.4 and 0.5 s, which with the first at 0.2 s makes four.
  run(0.3f);
  EXPECT_EQ(pings(), 4);
}

TEST_F(InvokeTest, CancelAllAndCancelByName) {
  p->invokeRepeating("Ping", 0.f, 0.1f);
  p->invoke("Say", 0.05f);
  p->cancelInvoke("Say");
  EXPECT_TRUE(p->isInvoking("Ping"));
  EXPECT_FALSE(p->isInvoking("Say"));
  run(0.1f);
  EXPECT_GT(pings(), 0);
  p->cancelInvoke();
  EXPECT_FALSE(p->isInvoking());
  journal().clear();
  run(0.5f);
  EXPECT_EQ(pings(), 0);
}

TEST_F(InvokeTest, SendMessageReachesEveryComponentWithTheOperationAndPassesItsArgument) {
  w.find("o")->sendMessage("Say", std::string("hi"));
  EXPECT_EQ(journal(), (std::vector<std::string>{"p.say:hi", "q.say:hi"}));
}

TEST_F(InvokeTest, UnknownOperationNamesAreLoggedNotFatal) {
  // The log is static and keeps lines from earlier tests, which would upset the count of three:
  // one each for invoke, sendMessage and call.
  Log::clear();
  p->invoke("NoSuchThing", 0.f);
  EXPECT_FALSE(p->isInvoking());
  EXPECT_FALSE(w.find("o")->sendMessage("NoSuchThing"));
  EXPECT_FALSE(p->call("NoSuchThing"));
  EXPECT_EQ(Log::count("NoSuchThing"), 3u);
}

namespace {
class Waiter : public Component {
public:
  bool resumed = false;
  Routine Later() {
    co_await wait::seconds(0.1f);
    resumed = true;
  }
};
}  // namespace

// The two forms differ on purpose: a delayed call belongs to the component and is ended only by
// cancelling it or destroying the component; a routine belongs to the object's active life.
TEST_F(InvokeTest, DelayedCallsOutliveDeactivationWhileRoutinesDoNot) {
  auto& waiter = p->gameObject().addComponent<Waiter>();
  w.tick(0.f);
  journal().clear();
  p->invoke("Ping", 0.1f);
  waiter.startRoutine(waiter.Later());
  p->gameObject().setActive(false);
  journal().clear();
  EXPECT_TRUE(p->isInvoking("Ping"));
  run(0.2f);
  EXPECT_EQ(pings(), 1) << "the delayed call reaches the component of an inactive object";
  EXPECT_FALSE(waiter.resumed) << "the routine was destroyed with the deactivation";

  p->gameObject().setActive(true);
  p->invoke("Ping", 0.1f);
  w.destroy(p->gameObject());
  run(0.2f);
  // The journal was not cleared since the first ping, so a call that survived the destruction
  // would make this 2.
  EXPECT_EQ(pings(), 1) << "destroying the component ends its delayed calls";
}
