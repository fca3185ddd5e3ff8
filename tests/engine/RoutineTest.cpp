/*
 * Exercises routines, coroutines that a component starts and the world resumes during its ticks.
 * The host component offers one small routine for each kind of wait, and the tests step the world
 * by chosen frame times and read which steps ran in which frame. Later tests nest routines three
 * deep and check that a caller and the routines it awaits live and die together. A routine runs up
 * to its first wait inside startRoutine, so many checks come before the first tick.
 */
#include <gtest/gtest.h>

#include <coroutine>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/RoutineFrames.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Its routines leave traces in steps and ticks, which die with the component; a test that destroys
// the owner can look only at the world's own count.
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
  // Never ends by itself: it goes only when it is stopped or its owner is deactivated or
  // destroyed.
  Routine Forever() {
    for (;;) {
      co_await wait::next_frame();
      ++ticks;
    }
  }
  // Only the pointer is kept in the routine, so the flag has to outlive it.
  Routine Until(bool* flag) {
    co_await wait::until([flag] { return *flag; });
    steps.push_back("until");
  }
  // Touches its owner after the wait: must never run once the owner is gone.
  Routine TouchOwnerLater() {
    co_await wait::seconds(0.05f);
    steps.push_back(gameObject().name());
  }
  // Notes where its frame lives, then waits a frame.
  struct Where {
    std::set<void*>* frames;
    // Answering false makes co_await call await_suspend, the one place where an awaiter is handed
    // the coroutine's handle.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) const {
      frames->insert(h.address());
      // False means the coroutine goes on at once, so noting the address costs no frame.
      return false;
    }
    void await_resume() const noexcept {}
  };
  Routine Noted(std::set<void*>* frames) {
    co_await Where{frames};
    co_await wait::next_frame();
  }
  int ticks = 0;
};

struct Fixture : ::testing::Test {
  World w;
  Host* host = nullptr;
  void SetUp() override {
    w.setReportFocusAtStart(false);
    w.registerScene(0, "s", [this](World& w) { host = &w.createObject("host").addComponent<Host>(); });
    // The load takes effect in the next tick, so host is null until the tick below has built the
    // scene.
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
  // Even a wait of zero seconds gives up control once: "after" is missing until a tick has run.
  host->startRoutine(host->Seconds(0.f));
  EXPECT_EQ(host->steps.size(), 1u);
  w.tick(0.f);
  EXPECT_EQ(host->steps.size(), 2u);
}

TEST_F(RoutineTest, RealSecondsIgnoreTimeScale) {
  w.time().setTimeScale(0.f);
  host->startRoutine(host->Real(0.1f));
  // Six frames of 0.02 s make 0.12 s of real time, enough for the 0.1 s wait although game time is
  // stopped. The ten frames further down make 0.2 s and still do not finish the wait in game
  // seconds.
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
  // Half a physics step: the first 0.01 s brings none, and the second completes the 0.02 s one
  // step needs.
  w.tick(0.01f);
  EXPECT_TRUE(host->steps.empty());
  w.tick(0.01f);
  EXPECT_EQ(host->steps, std::vector<std::string>{"physics@" + std::to_string(steps + 1)});
}

TEST_F(RoutineTest, UntilIsCheckedFromTheNextFrame) {
  // True from the beginning, to show that the condition is not tested inside startRoutine.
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
  // Each running routine adds one per tick: three give 3, two more give 5 after the first stop,
  // one gives 6 after the second, and then the count stands still.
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
  // Checked before any tick: both routines are gone as soon as setActive(false) returns.
  // Activating the object again does not bring them back, though 0.2 s pass where the wait needed
  // 0.05 s.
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
      // The routine is still executing here, and a coroutine gives up control only at a suspend
      // point. The wait that follows is therefore where it leaves for good.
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

namespace {

// Writes what each step of a nested sequence does, with the frame it ran in.
class Sequence : public Component {
public:
  std::vector<std::string> log;
  int innerFramesLeft = 0;  // frames of the innermost routine that are still alive
  void note(const std::string& what) { log.push_back(what + "@" + std::to_string(time().frameCount())); }

  // Sits in a routine's frame as a local: it counts up when the body starts and down when the body
  // ends or the suspended frame is destroyed. The count thus shows whether an abandoned frame was
  // really freed.
  struct Alive {
    int* count;
    explicit Alive(int* c) : count(c) { ++*count; }
    ~Alive() { --*count; }
  };
  Routine Innermost() {
    Alive alive(&innerFramesLeft);
    note("innermost");
    co_await wait::physics_step();
    note("innermost after physics");
    co_await wait::end_of_frame();
    note("innermost at end of frame");
  }
  // The co_return makes this a coroutine although it never waits; its caller goes on in the same
  // frame.
  Routine Instant() {
    note("instant");
    co_return;
  }
  Routine Inner() {
    note("inner");
    co_await wait::seconds(0.1f);
    note("inner after seconds");
    co_await Instant();
    co_await Innermost();
    note("inner after innermost");
  }
  Routine Outer() {
    note("outer");
    co_await Inner();
    note("outer after inner");
    co_await wait::next_frame();
    note("outer done");
  }
  // The label is taken by value so that it lives in the coroutine frame; a reference to the
  // caller's temporary would dangle after the first wait.
  Routine WaitsFor(RoutineHandle other, std::string label) {
    co_await wait::ended(other);
    note(label);
  }
  Routine StopsItsCallerFromInside() {
    co_await wait::next_frame();
    // "outer" is the name the caller was started under; an awaited routine has no name of its own
    // here, and stopping the caller ends both.
    stopRoutine("outer");
    co_await wait::next_frame();
    ADD_FAILURE() << "the awaited routine resumed after its caller was stopped";
  }
  Routine CallsTheSelfStopper() {
    co_await StopsItsCallerFromInside();
    ADD_FAILURE() << "the caller resumed after it was stopped";
  }
};

struct SequenceFixture : Fixture {
  Sequence* seq = nullptr;
  void SetUp() override {
    // Has to come first, since it creates the host object that the sequence is added to.
    Fixture::SetUp();
    seq = &host->gameObject().addComponent<Sequence>();
  }
  std::string frame(int offset) const { return "@" + std::to_string(w.time().frameCount() + uint64_t(offset)); }
};

}  // namespace

using AwaitedRoutineTest = SequenceFixture;

TEST_F(AwaitedRoutineTest, AnAwaitedRoutineRunsAtOnceAndItsCallerGoesOnInTheFrameItEnds) {
  const uint64_t f0 = w.time().frameCount();
  auto at = [&](uint64_t f) { return "@" + std::to_string(f); };
  RoutineHandle h = seq->startRoutine(seq->Outer(), "outer");
  EXPECT_EQ(seq->log, (std::vector<std::string>{"outer" + at(f0), "inner" + at(f0)}));
  EXPECT_EQ(w.routines().runningCount(), 1u) << "the awaited routine runs in its caller's slot";
  for (int i = 0; i < 8; ++i) w.tick(0.02f);  // one physics step a frame
  // The 0.1 s wait takes five frames of 0.02 s, hence f0 + 5. The physics wait begun in that frame
  // is answered by the step of f0 + 6, and the end of that same frame lets all three levels finish
  // or go on. Outer's own next_frame wait then ends in f0 + 7, so the eighth tick is spare.
  EXPECT_EQ(seq->log, (std::vector<std::string>{
                          "outer" + at(f0),
                          "inner" + at(f0),
                          "inner after seconds" + at(f0 + 5),
                          "instant" + at(f0 + 5),
                          "innermost" + at(f0 + 5),
                          "innermost after physics" + at(f0 + 6),
                          "innermost at end of frame" + at(f0 + 6),
                          "inner after innermost" + at(f0 + 6),
                          "outer after inner" + at(f0 + 6),
                          "outer done" + at(f0 + 7),
                      }));
  EXPECT_FALSE(seq->isRoutineRunning(h));
  EXPECT_EQ(seq->innerFramesLeft, 0);
}

TEST_F(AwaitedRoutineTest, StoppingOrDeactivatingTheCallerDestroysTheRoutinesItAwaits) {
  // The first pass stops the caller by name, the second deactivates its object; both must free the
  // whole chain.
  for (int pass = 0; pass < 2; ++pass) {
    seq->log.clear();
    seq->startRoutine(seq->Outer(), "outer");
    // The tenth tick reaches 0.1 s, so Inner has only just entered Innermost and the physics step
    // it waits for is still to come.
    for (int i = 0; i < 10; ++i) w.tick(0.01f);  // now inside Innermost, waiting for a physics step
    ASSERT_EQ(seq->innerFramesLeft, 1);
    EXPECT_TRUE(seq->isRoutineRunning("outer"));
    if (pass == 0)
      seq->stopRoutine("outer");
    else
      seq->gameObject().setActive(false);
    // No tick lies between the stop and this check, so the innermost frame is destroyed at once
    // and not at the next resume.
    EXPECT_EQ(seq->innerFramesLeft, 0) << "pass " << pass;
    EXPECT_EQ(w.routines().runningCount(), 0u);
    seq->gameObject().setActive(true);
    const size_t steps = seq->log.size();
    for (int i = 0; i < 20; ++i) w.tick(0.01f);
    EXPECT_EQ(seq->log.size(), steps) << "nothing of the stopped sequence resumes";
  }
}

TEST_F(AwaitedRoutineTest, AnAwaitedRoutineMayStopItsCaller) {
  seq->startRoutine(seq->CallsTheSelfStopper(), "outer");
  for (int i = 0; i < 4; ++i) w.tick(0.f);
  EXPECT_FALSE(seq->isRoutineRunning("outer"));
  EXPECT_EQ(w.routines().runningCount(), 0u);
}

TEST_F(AwaitedRoutineTest, WaitEndedGoesOnOnceTheOtherRoutineFinishesIsStoppedOrLosesItsOwner) {
  auto& other = w.createObject("other").addComponent<Host>();
  w.tick(0.f);
  const uint64_t f0 = w.time().frameCount();
  RoutineHandle finishing = other.startRoutine(other.Seconds(0.05f));
  RoutineHandle stopped = other.startRoutine(other.Forever(), "stopped");
  seq->startRoutine(seq->WaitsFor(finishing, "finished"));
  seq->startRoutine(seq->WaitsFor(stopped, "stopped"));
  // An empty handle counts as a routine that has ended, yet the waiter still goes on only in the
  // next frame, f0 + 1.
  seq->startRoutine(seq->WaitsFor({}, "none"));
  // Five ticks of 0.01 s end the 0.05 s wait in f0 + 5. The finishing routine was started before
  // its waiter and runs before it, so the waiter notices in that very frame.
  for (int i = 0; i < 5; ++i) w.tick(0.01f);
  EXPECT_EQ(seq->log, (std::vector<std::string>{"none@" + std::to_string(f0 + 1),
                                                "finished@" + std::to_string(f0 + 5)}))
      << "a routine that ends before the waiter's turn lets it go on in the same frame";
  other.stopRoutine("stopped");
  w.tick(0.01f);
  EXPECT_EQ(seq->log.back(), "stopped@" + std::to_string(f0 + 6));

  seq->log.clear();
  RoutineHandle owned = other.startRoutine(other.Forever());
  seq->startRoutine(seq->WaitsFor(owned, "owner left"));
  other.gameObject().setActive(false);
  w.tick(0.f);
  EXPECT_EQ(seq->log, std::vector<std::string>{"owner left@" + std::to_string(f0 + 7)});
}

TEST_F(RoutineTest, AnEndedRoutinesFrameServesTheNextAndLiveOnesNeverShareOne) {
  std::set<void*> frames;
  for (int i = 0; i < 3; ++i) host->startRoutine(host->Noted(&frames));
  EXPECT_EQ(frames.size(), 3u) << "three at once, three frames";
  w.tick(0.02f);  // all three end
  // At least three, not exactly three: frames left by earlier tests in the same program may be
  // kept as well.
  const size_t kept = routine_frames::kept();
  EXPECT_GE(kept, 3u);
  for (int round = 0; round < 5; ++round) {
    for (int i = 0; i < 3; ++i) host->startRoutine(host->Noted(&frames));
    w.tick(0.02f);
  }
  // Fifteen more routines have run, and the set would have grown with any address not seen before.
  // The unchanged kept count shows that each round gave back as many frames as it took.
  EXPECT_EQ(frames.size(), 3u) << "later routines of the same size run in the frames of ended ones";
  EXPECT_EQ(routine_frames::kept(), kept);
}
