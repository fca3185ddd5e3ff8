#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class Host : public Component {
public:
  std::vector<std::string> steps;
  Routine Seconds(float s) {
    steps.push_back("begin");
    co_await wait::seconds(s);
    steps.push_back("after@" + std::to_string(time().frameCount()));
  }
  Routine Real(float s) {
    co_await wait::real_seconds(s);
    steps.push_back("real");
  }
  Routine Physics() {
    co_await wait::physics_step();
    steps.push_back("physics@" + std::to_string(time().physicsSteps()));
  }
  Routine Forever() {
    for (;;) {
      co_await wait::next_frame();
      ++ticks;
    }
  }
  Routine Until(bool* flag) {
    co_await wait::until([flag] { return *flag; });
    steps.push_back("until");
  }
  // Touches its owner after the wait: must never run once the owner is gone.
  Routine TouchOwnerLater() {
    co_await wait::seconds(0.05f);
    steps.push_back(gameObject().name());
  }
  int ticks = 0;
};

struct Fixture : ::testing::Test {
  World w;
  Host* host = nullptr;
  void SetUp() override {
    w.setReportFocusAtStart(false);
    w.registerScene(0, "s", [this](World& w) { host = &w.createObject("host").addComponent<Host>(); });
    w.loadScene(0);
    w.tick(0.f);
  }
};

}  // namespace

using RoutineTest = Fixture;

TEST_F(RoutineTest, FirstStepRunsInsideStartAndSecondsResumeOnFirstFrameAtOrAfterTheTime) {
  host->startRoutine(host->Seconds(0.1f));
  EXPECT_EQ(host->steps, std::vector<std::string>{"begin"});
  uint64_t startFrame = w.time().frameCount();
  for (int i = 0; i < 4; ++i) w.tick(0.03f);  // 0.12 s after 4 frames, 0.09 after 3
  EXPECT_EQ(host->steps.back(), "after@" + std::to_string(startFrame + 4));
}

TEST_F(RoutineTest, ZeroSecondsResumesOnTheNextFrame) {
  host->startRoutine(host->Seconds(0.f));
  EXPECT_EQ(host->steps.size(), 1u);
  w.tick(0.f);
  EXPECT_EQ(host->steps.size(), 2u);
}

TEST_F(RoutineTest, RealSecondsIgnoreTimeScale) {
  w.time().setTimeScale(0.f);
  host->startRoutine(host->Real(0.1f));
  for (int i = 0; i < 6; ++i) w.tick(0.02f);
  EXPECT_EQ(host->steps, std::vector<std::string>{"real"});
  host->steps.clear();
  host->startRoutine(host->Seconds(0.1f));
  for (int i = 0; i < 10; ++i) w.tick(0.02f);
  EXPECT_EQ(host->steps, std::vector<std::string>{"begin"}) << "game seconds stand still at scale 0";
}

TEST_F(RoutineTest, PhysicsStepWaitResumesAfterTheNextStep) {
  host->startRoutine(host->Physics());
  uint64_t steps = w.time().physicsSteps();
  w.tick(0.01f);
  EXPECT_TRUE(host->steps.empty());
  w.tick(0.01f);
  EXPECT_EQ(host->steps, std::vector<std::string>{"physics@" + std::to_string(steps + 1)});
}

TEST_F(RoutineTest, UntilIsCheckedFromTheNextFrame) {
  bool flag = true;
  host->startRoutine(host->Until(&flag));
  EXPECT_TRUE(host->steps.empty());
  w.tick(0.f);
  EXPECT_EQ(host->steps, std::vector<std::string>{"until"});
}

TEST_F(RoutineTest, StopByHandleByNameAndAll) {
  RoutineHandle a = host->startRoutine(host->Forever());
  host->startRoutine(host->Forever(), "named");
  host->startRoutine(host->Forever(), "other");
  w.tick(0.f);
  EXPECT_EQ(host->ticks, 3);
  host->stopRoutine(a);
  EXPECT_FALSE(host->isRoutineRunning(a));
  w.tick(0.f);
  EXPECT_EQ(host->ticks, 5);
  host->stopRoutine("named");
  EXPECT_FALSE(host->isRoutineRunning("named"));
  EXPECT_TRUE(host->isRoutineRunning("other"));
  w.tick(0.f);
  EXPECT_EQ(host->ticks, 6);
  host->stopAllRoutines();
  w.tick(0.f);
  EXPECT_EQ(host->ticks, 6);
  EXPECT_EQ(w.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheOwnerDestroysItsRoutinesButDisablingTheComponentDoesNot) {
  host->startRoutine(host->Forever());
  host->setEnabled(false);
  w.tick(0.f);
  EXPECT_EQ(host->ticks, 1) << "a disabled component keeps its routines";
  host->setEnabled(true);
  host->startRoutine(host->TouchOwnerLater());
  host->gameObject().setActive(false);
  EXPECT_EQ(w.routines().runningCount(), 0u);
  host->gameObject().setActive(true);
  for (int i = 0; i < 10; ++i) w.tick(0.02f);
  EXPECT_TRUE(host->steps.empty()) << "a destroyed routine is never resumed";
}

TEST_F(RoutineTest, DestroyingTheOwnerNeverResumesItsRoutine) {
  host->startRoutine(host->TouchOwnerLater());
  w.destroy(host->gameObject());
  for (int i = 0; i < 10; ++i) w.tick(0.02f);  // ASan reports any use of the freed owner
  EXPECT_EQ(w.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedAndLogged) {
  host->gameObject().setActive(false);
  RoutineHandle h = host->startRoutine(host->Forever());
  EXPECT_FALSE(h);
  EXPECT_TRUE(Log::contains("is inactive"));
}

TEST_F(RoutineTest, ARoutineMayStopItselfWhileRunning) {
  struct SelfStopper : Component {
    Routine Run() {
      co_await wait::next_frame();
      stopRoutine("self");
      co_await wait::next_frame();
      ADD_FAILURE() << "resumed after stopping itself";
    }
  };
  auto& s = host->gameObject().addComponent<SelfStopper>();
  s.startRoutine(s.Run(), "self");
  for (int i = 0; i < 3; ++i) w.tick(0.f);
  EXPECT_FALSE(s.isRoutineRunning("self"));
}
