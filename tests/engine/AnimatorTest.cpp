/*
 * Drives an Animator through world ticks and checks its parameters, state changes, hooks, clip
 * curves, clip events and memory use. Most tests build a small pet from the fixture controller,
 * set parameters or ask for a state, tick a chosen number of frames and read the result from the
 * animator, the moved objects, the event receiver or the hook journal. What is asked between ticks
 * takes effect in the next tick. The log and the journal are shared by the whole program, so the
 * rig clears them when it is built. Many time steps are binary fractions such as 0.25, which add
 * up exactly.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "engine/animation/AnimationProperties.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/core/World.h"

using namespace engine;

// ---------------------------------------------------------------- allocation counter
// Replaces every plain form of new and delete, so memory always goes back the way it came.
// Weak, so that another test file of this program may bring its own replacement.
namespace {
// Off except during the measured stretch, so the allocations of the other tests and of the test
// framework are not counted.
std::atomic<bool> g_countAllocations{false};
std::atomic<long> g_allocations{0};

// Returns null when memory runs out, as the nothrow forms require. A request for zero bytes asks
// for one, because malloc may answer zero with null and that would look like a failure. Relaxed
// order is enough: the counter has to be exact, but no other data hangs on it.
void* countedAllocation(std::size_t n) noexcept {
  if (g_countAllocations.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
// The throwing forms of new may not return null, so a failed allocation becomes bad_alloc here.
void* countedAllocationOrThrow(std::size_t n) {
  if (void* p = countedAllocation(n)) return p;
  throw std::bad_alloc();
}
}  // namespace
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
__attribute__((weak)) void* operator new(std::size_t n) { return countedAllocationOrThrow(n); }
__attribute__((weak)) void* operator new[](std::size_t n) { return countedAllocationOrThrow(n); }
// The nothrow forms report failure by null and so use the counting function directly.
__attribute__((weak)) void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return countedAllocation(n); }
__attribute__((weak)) void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return countedAllocation(n); }
// Memory from each replaced new comes from malloc, so each delete must give it to free. Mixing in
// another allocator would corrupt the heap.
__attribute__((weak)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p) noexcept { std::free(p); }
// The size is ignored because free finds it by itself.
__attribute__((weak)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
__attribute__((weak)) void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

// ---------------------------------------------------------------- rig

// Receives the clip events of the fixture controller.
struct Receiver : Component {
  int starts = 0, pings = 0, count = 0;
  float scale = 0;
  // Appended to and not overwritten, so an event that fires twice shows up as "hihi".
  std::string said;
  void Start() { ++starts; }
  void Ping() { ++pings; }
  void Count(int n) { count = n; }
  void Scale(float f) { scale = f; }
  void Say(std::string s) { said += s; }
  // The clips name their events as text, and this list offers the methods under those names.
  ENGINE_OPERATIONS(Receiver, ENGINE_OP(Start), ENGINE_OP(Ping), ENGINE_OP(Count), ENGINE_OP(Scale), ENGINE_OP(Say))
};

// Runs test code from the update and late-update hooks.
struct Director : Component {
  std::function<void()> update, lateUpdate;
  void onUpdate() override {
    // An empty std::function throws when called, so a hook that is not set is skipped.
    if (update) update();
  }
  void onLateUpdate() override {
    if (lateUpdate) lateUpdate();
  }
};

// The animator creates the hooks through a factory, so a test has no hook object to hand a list
// to. They share this one, which lives as long as the program.
std::vector<std::string>& hookJournal() {
  static std::vector<std::string> lines;
  return lines;
}

// Notes enters and exits by state name; updates are only counted (they come every frame).
struct JournalHook : StateHook {
  int updates = 0;
  void onStateEnter(Animator& a, int layer) override { hookJournal().push_back("enter " + a.currentStateName(layer)); }
  void onStateUpdate(Animator&, int) override { ++updates; }
  // Relies on the animator still naming the state being left while the exit hook runs; the
  // expected journal has "exit 1_Idle" before "enter Fall".
  void onStateExit(Animator& a, int layer) override { hookJournal().push_back("exit " + a.currentStateName(layer)); }
};

std::shared_ptr<const AnimatorController> petController() {
  Log::setEcho(false);
  Resources::setAssetRoot(PC_FIXTURES_DIR);
  // Registered before an animator is made from the controller, because an animator looks its hooks
  // up when it is created and logs the missing ones.
  Animator::registerStateHook("Journal", [] { return std::make_unique<JournalHook>(); });
  return AnimatorController::load("anim/pet.json");
}

// Pet (animator, receiver, director) > Body > Head, Prop; the fixture controller anim/pet.json.
struct PetRig {
  // The body runs after the members below are built, so whatever building the rig logged or noted
  // is wiped and a test starts from empty lists.
  PetRig() {
    Log::clear();
    hookJournal().clear();
  }
  // Members are built from top to bottom, and the order matters: the world before its objects, the
  // parents before their children, and the controller before the animator that takes it.
  World world;
  std::shared_ptr<const AnimatorController> controller = petController();
  GameObject& pet = world.createObject("Pet");
  GameObject& body = world.createObject("Body", &pet.transform());
  GameObject& head = world.createObject("Head", &body.transform());
  GameObject& prop = world.createObject("Prop", &body.transform());
  // Sits on the same object as the animator, whose clip events it receives.
  Receiver& receiver = pet.addComponent<Receiver>();
  Director& director = pet.addComponent<Director>();
  Animator& anim = pet.addComponent<Animator>(controller);

  void frames(int n, float dt) {
    for (int i = 0; i < n; ++i) world.tick(dt);
  }
};

// A two-state controller A -> B whose one condition tests a parameter "p" of the given type.
std::string conditionController(const std::string& type, const std::string& mode, float threshold) {
  // The threshold is written out as decimal text, so 0.5 becomes 0.500000, and also stands there
  // for bool and trigger conditions, where the tests give 0.
  return R"({"parameters": [{"name": "p", "type": ")" + type + R"("}],
            "layers": [{"states": [{"name": "A", "transitions": [{"to": "B", "conditions":
              [{"parameter": "p", "mode": ")" + mode + R"(", "threshold": )" + std::to_string(threshold) + R"(}]}]},
              {"name": "B"}]}]})";
}
}  // namespace

// ---------------------------------------------------------------- parameters

TEST(AnimParameters, StartAtTheirDefaultsAndKeepWhatIsSet) {
  PetRig rig;
  Animator& a = rig.anim;
  EXPECT_EQ(a.GetInteger("Food"), 0);
  EXPECT_FLOAT_EQ(a.GetFloat("Hunger"), 0.25f);
  EXPECT_TRUE(a.GetBool("Awake"));
  EXPECT_FALSE(a.GetBool("PricaEnd"));
  a.SetInteger("Food", 7);
  a.SetFloat("Hunger", -2.5f);
  a.SetBool("Awake", false);
  a.SetTrigger("PricaEnd");
  EXPECT_EQ(a.GetInteger("Food"), 7);
  EXPECT_FLOAT_EQ(a.GetFloat("Hunger"), -2.5f);
  EXPECT_FALSE(a.GetBool("Awake"));
  // A trigger can be read as a bool, and the empty log at the end shows that this does not count
  // as a wrong type.
  EXPECT_TRUE(a.GetBool("PricaEnd"));
  a.ResetTrigger("PricaEnd");
  EXPECT_FALSE(a.GetBool("PricaEnd"));
  EXPECT_TRUE(Log::lines().empty());
}

TEST(AnimParameters, WrongNameOrTypeIsLoggedOnceAndChangesNothing) {
  PetRig rig;
  Animator& a = rig.anim;
  // A value other than the default, so that a misuse that wrote or reset it would show at the end.
  a.SetInteger("Food", 7);
  struct Misuse {
    std::function<void()> call;
    const char* expected;
  } misuses[] = {
      {[&] { a.SetFloat("Food", 1); }, "parameter 'Food' has type int, not float"},
      {[&] { a.SetTrigger("Food"); }, "parameter 'Food' has type int, not trigger"},
      {[&] { a.SetInteger("Fod", 1); }, "parameter 'Fod' does not exist"},
      {[&] { EXPECT_EQ(a.GetInteger("Hunger"), 0); }, "parameter 'Hunger' has type float, not int"},
  };
  for (const Misuse& m : misuses) {
    SCOPED_TRACE(m.expected);
    m.call();
    // The repeat must add no second line: code that makes the mistake in each frame would flood
    // the log.
    m.call();
    EXPECT_EQ(Log::count(m.expected), 1u);
  }
  EXPECT_EQ(a.GetInteger("Food"), 7);
}

TEST(AnimParameters, ConditionModesDecideWhetherATransitionFires) {
  // One condition, the value put against it and whether the transition fires. The cases with the
  // value on the threshold show that Greater and Less are strict: 0.5 is neither greater nor less
  // than 0.5.
  struct Case {
    const char* type;
    const char* mode;
    float threshold;
    std::function<void(Animator&)> set;
    bool fires;
  } cases[] = {
      {"float", "Greater", 0.5f, [](Animator& a) { a.SetFloat("p", 0.6f); }, true},
      {"float", "Greater", 0.5f, [](Animator& a) { a.SetFloat("p", 0.5f); }, false},
      {"float", "Less", 0.5f, [](Animator& a) { a.SetFloat("p", 0.4f); }, true},
      {"float", "Less", 0.5f, [](Animator& a) { a.SetFloat("p", 0.5f); }, false},
      {"int", "Greater", 2, [](Animator& a) { a.SetInteger("p", 3); }, true},
      {"int", "Less", 2, [](Animator& a) { a.SetInteger("p", 2); }, false},
      {"int", "Equals", 2, [](Animator& a) { a.SetInteger("p", 2); }, true},
      {"int", "Equals", 2, [](Animator& a) { a.SetInteger("p", 3); }, false},
      {"int", "NotEqual", 2, [](Animator& a) { a.SetInteger("p", 3); }, true},
      {"int", "NotEqual", 2, [](Animator& a) { a.SetInteger("p", 2); }, false},
      {"bool", "If", 0, [](Animator& a) { a.SetBool("p", true); }, true},
      {"bool", "If", 0, [](Animator&) {}, false},
      {"bool", "IfNot", 0, [](Animator&) {}, true},
      {"bool", "IfNot", 0, [](Animator& a) { a.SetBool("p", true); }, false},
      {"trigger", "If", 0, [](Animator& a) { a.SetTrigger("p"); }, true},
      {"trigger", "If", 0, [](Animator&) {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.mode);
    World world;
    auto controller = AnimatorController::fromText(conditionController(c.type, c.mode, c.threshold), "modes.json");
    ASSERT_NE(controller, nullptr);
    Animator& a = world.createObject("o").addComponent<Animator>(controller);
    c.set(a);
    world.tick(0.1f);  // the frame the default state is entered in
    world.tick(0.1f);
    // State A has no other way out, so being in B means that the condition held.
    EXPECT_EQ(a.isInState("B"), c.fires);
  }
}

// ---------------------------------------------------------------- playing states

TEST(AnimStates, PlayTakesEffectAtTheAnimationStepAndTheLastPlayOfTheFrameWins) {
  PetRig rig;
  std::string seenInUpdate, seenInLateUpdate;
  // Asks for two states in one frame. The name read straight after is still 1_Idle, as the change
  // waits for the animation step, which comes after update and before late update.
  rig.director.update = [&] {
    rig.anim.Play("Wave");
    rig.anim.Play("Speak");
    seenInUpdate = rig.anim.currentStateName();
  };
  rig.director.lateUpdate = [&] { seenInLateUpdate = rig.anim.currentStateName(); };
  rig.world.tick(0.1f);
  EXPECT_EQ(seenInUpdate, "1_Idle");
  EXPECT_EQ(seenInLateUpdate, "Speak");

  // Without this the hook would ask for Speak again in the next frame and override the Play below.
  rig.director.update = nullptr;
  rig.anim.Play("Wave");
  EXPECT_TRUE(rig.anim.isInState("Speak"));
  rig.world.tick(0.1f);
  EXPECT_TRUE(rig.anim.isInState("Wave"));
}

TEST(AnimStates, PlayOfThePlayingStateRunsOnUnlessAStartTimeIsGiven) {
  PetRig rig;
  rig.anim.Play("Speak");
  rig.frames(2, 0.25f);
  // The clip lasts 1 s, and the frame that enters the state already counts: two frames of 0.25
  // give 0.5.
  EXPECT_FLOAT_EQ(rig.anim.normalizedTime(), 0.5f);
  // Asking for the state that plays already changes nothing, so the time goes on from 0.5 to 0.75.
  rig.anim.Play("Speak");
  rig.frames(1, 0.25f);
  EXPECT_FLOAT_EQ(rig.anim.normalizedTime(), 0.75f);
  // The third argument is a start time. Given as 0 it restarts the state, and the frame's own 0.25
  // is added on top.
  rig.anim.Play("Speak", 0, 0);
  rig.frames(1, 0.25f);
  EXPECT_FLOAT_EQ(rig.anim.normalizedTime(), 0.25f);
  rig.anim.Play("Repeat", 0, 0.5f);
  rig.frames(1, 0.25f);
  EXPECT_TRUE(rig.anim.isInState("Repeat"));
  EXPECT_FLOAT_EQ(rig.anim.normalizedTime(), 0.75f);
}

TEST(AnimStates, UnknownStateOrLayerIsLoggedOnceAndLeavesThePendingPlay) {
  PetRig rig;
  rig.anim.Play("Speak");
  // A refused request must not displace the Speak waiting before it. The same name is asked for
  // twice to show that the log line comes once.
  rig.anim.Play("Nope");
  rig.anim.Play("Nope");
  rig.anim.Play("Speak", 5);
  rig.world.tick(0.1f);
  EXPECT_TRUE(rig.anim.isInState("Speak"));
  EXPECT_EQ(Log::count("Play of unknown state 'Nope' on layer 0"), 1u);
  EXPECT_EQ(Log::count("there is no layer 5"), 1u);
  // Asking about a layer that does not exist gives an empty name.
  EXPECT_EQ(rig.anim.currentStateName(5), "");
}

TEST(AnimStates, ATriggerIsUsedUpByTheTransitionThatTestsItAndOtherwiseStaysSet) {
  PetRig rig;
  rig.anim.Play("Speak");
  rig.anim.SetTrigger("PricaEnd");
  rig.world.tick(0.1f);
  EXPECT_TRUE(rig.anim.isInState("Speak"));  // a state gets its entering frame before it can be left
  // The trigger has to outlast the entering frame, or a trigger set together with Play would be
  // lost.
  EXPECT_TRUE(rig.anim.GetBool("PricaEnd"));
  rig.world.tick(0.1f);
  EXPECT_TRUE(rig.anim.isInState("1_Idle"));
  EXPECT_FALSE(rig.anim.GetBool("PricaEnd"));

  // Nothing that is tested from 1_Idle uses this trigger, so it is still set three frames later.
  rig.anim.SetTrigger("Vrati");
  rig.frames(3, 0.1f);
  EXPECT_TRUE(rig.anim.GetBool("Vrati"));
}

TEST(AnimStates, IntParameterSwitchesBackAndForth) {
  PetRig rig;
  // Gets the entering frame of the default state out of the way; after it one frame is enough for
  // each switch.
  rig.frames(1, 0.1f);
  rig.anim.SetInteger("Food", 1);
  rig.frames(1, 0.1f);
  EXPECT_TRUE(rig.anim.isInState("Hangry Iddle"));
  rig.frames(3, 0.1f);
  EXPECT_TRUE(rig.anim.isInState("Hangry Iddle"));
  rig.anim.SetInteger("Food", 0);
  rig.frames(1, 0.1f);
  EXPECT_TRUE(rig.anim.isInState("1_Idle"));
}

TEST(AnimStates, ExitTimeOfAOnePassClipLeavesOnceTheClipHasEnded) {
  PetRig rig;
  rig.anim.Play("Wave");  // 0.5 s, exit at 1
  rig.frames(4, 0.125f);
  EXPECT_TRUE(rig.anim.isInState("Wave"));
  // Four frames of 0.125 reach the end at 0.5 s, yet the state still holds. The exit is taken in
  // the following frame.
  EXPECT_FLOAT_EQ(rig.anim.normalizedTime(), 1.f);
  rig.frames(1, 0.125f);
  EXPECT_TRUE(rig.anim.isInState("1_Idle"));
}

TEST(AnimStates, LoopingExitTimeBelowOneWaitsForTheNextPassAfterTheConditionHolds) {
  PetRig rig;
  rig.anim.Play("Repeat");  // loops of 1 s, exit at 0.5 once "Vrati" is set
  rig.frames(3, 0.25f);
  rig.anim.SetTrigger("Vrati");  // 0.75: this pass's exit point is behind
  rig.frames(3, 0.25f);
  EXPECT_TRUE(rig.anim.isInState("Repeat"));
  // The condition came true at 0.75, after the exit point at 0.5, so the exit waits for 1.5 in the
  // second pass. The state is left one frame after that point is reached.
  EXPECT_FLOAT_EQ(rig.anim.normalizedTime(), 1.5f);
  rig.frames(1, 0.25f);
  EXPECT_TRUE(rig.anim.isInState("1_Idle"));
  EXPECT_FALSE(rig.anim.GetBool("Vrati"));
}

TEST(AnimStates, AnyStateGoesFirstAndDoesNotRestartItsTargetUnlessAllowed) {
  PetRig rig;
  rig.anim.Play("Speak");
  rig.frames(1, 0.25f);
  rig.anim.SetTrigger("PricaEnd");
  rig.anim.SetTrigger("Trip");
  rig.frames(1, 0.25f);
  EXPECT_TRUE(rig.anim.isInState("Fall"));
  // Both triggers were set in the same frame. The any-state transition won, so the other trigger
  // was not used up.
  EXPECT_TRUE(rig.anim.GetBool("PricaEnd"));
  rig.anim.ResetTrigger("PricaEnd");

  rig.anim.SetTrigger("Trip");
  rig.frames(1, 0.25f);
  EXPECT_TRUE(rig.anim.isInState("Fall"));
  // Fall may not be entered again from itself: its time runs on from 0.25 to 0.5, and the trigger
  // stays set because no transition took it.
  EXPECT_FLOAT_EQ(rig.anim.normalizedTime(), 0.5f);
  EXPECT_TRUE(rig.anim.GetBool("Trip"));
  rig.anim.ResetTrigger("Trip");

  // A state without a clip counts seconds: exit time 2 is two seconds in.
  rig.frames(6, 0.25f);
  EXPECT_TRUE(rig.anim.isInState("Fall"));
  rig.frames(1, 0.25f);
  EXPECT_TRUE(rig.anim.isInState("1_Idle"));
}

TEST(AnimStates, HooksRunOnEnterOnEveryLaterStepAndOnExit) {
  PetRig rig;
  rig.frames(3, 0.1f);
  EXPECT_EQ(hookJournal(), (std::vector<std::string>{"enter 1_Idle"}));
  rig.anim.Play("Fall");
  rig.frames(1, 0.1f);
  rig.anim.Play("Speak");
  rig.frames(1, 0.1f);
  // Speak appears in no line because the journal notes only states that carry the hook.
  EXPECT_EQ(hookJournal(), (std::vector<std::string>{"enter 1_Idle", "exit 1_Idle", "enter Fall", "exit Fall"}));
  ASSERT_NE(rig.anim.getStateHook<JournalHook>(), nullptr);
  // The fourth frame leaves 1_Idle, which calls exit and not update, so the count stays at 2.
  EXPECT_EQ(rig.anim.getStateHook<JournalHook>()->updates, 2);  // the 1_Idle hook: frames 2 and 3

  Log::clear();
  AnimatorController::fromText(R"({"layers": [{"states": [{"name": "A", "hooks": ["Missing"]}]}]})", "hooks.json");
  EXPECT_TRUE(Log::lines().empty());  // hooks are looked up by the animators that use the controller
  World world;
  // Creating the animator is enough to get the message; the world is not ticked.
  world.createObject("o").addComponent<Animator>(
      AnimatorController::fromText(R"({"layers": [{"states": [{"name": "A", "hooks": ["Missing"]}]}]})", "hooks.json"));
  EXPECT_EQ(Log::count("'hooks.json': state 'A' uses hook 'Missing', which is not registered"), 1u);
}

TEST(AnimStates, DisabledOrInactiveAnimatorStandsStill) {
  PetRig rig;
  rig.frames(1, 0.25f);
  rig.anim.setEnabled(false);
  rig.frames(1, 0.25f);
  rig.anim.setEnabled(true);
  rig.pet.setActive(false);
  rig.frames(1, 0.25f);
  // One frame was spent disabled and one inactive, and neither added time. The missed frames are
  // not made up for later either: the next one gives 0.5.
  EXPECT_FLOAT_EQ(rig.anim.normalizedTime(), 0.25f);
  rig.pet.setActive(true);
  rig.frames(1, 0.25f);
  EXPECT_FLOAT_EQ(rig.anim.normalizedTime(), 0.5f);
}

// ---------------------------------------------------------------- clips

TEST(AnimClips, CurvesMoveAndSwitchThePartsLinearlyAndInSteps) {
  PetRig rig;
  // A step and the pose expected after it. The steps add up on one rig, to 0.25, 0.75 and 1.25 s,
  // so their order matters. The head rises by 2 each second, which gives 0.5, then 1.5, then 0.5
  // again in the second pass.
  struct Checkpoint {
    float dt;
    float headY, bodyZ;
    bool propActive;
  } checkpoints[] = {
      {0.25f, 0.5f, 0.f, false},  // step key at 0.5 not reached; "active" never blends
      {0.5f, 1.5f, 30.f, true},
      {0.5f, 0.5f, 0.f, false},   // 1.25: the loop started over
  };
  for (const Checkpoint& c : checkpoints) {
    rig.world.tick(c.dt);
    SCOPED_TRACE(rig.anim.normalizedTime());
    EXPECT_NEAR(rig.head.transform().localPosition().y, c.headY, 1e-4f);
    EXPECT_NEAR(rig.body.transform().localEulerAngles().z, c.bodyZ, 1e-3f);
    EXPECT_EQ(rig.prop.activeSelf(), c.propActive);
  }
}

TEST(AnimClips, AClipLeavesTheAxesItDoesNotKey) {
  PetRig rig;
  // The clip keys just z of the body's angles and y of the head's position, so the values set here
  // on the other axes have to survive.
  rig.body.transform().setLocalEulerAngles({20, 0, 0});
  rig.head.transform().setLocalPosition({3, 0, 4});
  rig.frames(1, 0.75f);
  EXPECT_NEAR(rig.body.transform().localEulerAngles().x, 20.f, 1e-3f);
  EXPECT_NEAR(rig.body.transform().localEulerAngles().z, 30.f, 1e-3f);
  EXPECT_FLOAT_EQ(rig.head.transform().localPosition().x, 3.f);
  EXPECT_FLOAT_EQ(rig.head.transform().localPosition().z, 4.f);
  // Turned by game code between two frames: the clip keeps that turn on the other axes.
  rig.body.transform().setLocalEulerAngles({0, 40, 30});
  rig.frames(1, 0.125f);
  // Expects 0 and not the earlier 20: the axes without keys come from the part as it is now, not
  // from a pose remembered at the start.
  EXPECT_NEAR(rig.body.transform().localEulerAngles().x, 0.f, 1e-3f);
  EXPECT_NEAR(rig.body.transform().localEulerAngles().y, 40.f, 1e-3f);
  EXPECT_NEAR(rig.body.transform().localEulerAngles().z, 30.f, 1e-3f);
}

TEST(AnimClips, AHigherLayerWinsOverTheLowerOneWhileItPlaysAClip) {
  PetRig rig;
  rig.anim.Play("Lift", 1);
  rig.frames(1, 0.25f);
  EXPECT_EQ(rig.anim.currentStateName(1), "Lift");
  EXPECT_TRUE(rig.anim.isInState("1_Idle", 0));
  // The idle clip on layer 0 would put the head at 0.5 here, so 5 comes from the upper layer.
  EXPECT_FLOAT_EQ(rig.head.transform().localPosition().y, 5.f);
  rig.anim.Play("Neutral", 1);
  rig.frames(1, 0.25f);
  // Neutral plays no clip, so layer 0 shows again. It kept running underneath and stands at 0.5 s,
  // where the head's height is 1.
  EXPECT_NEAR(rig.head.transform().localPosition().y, 1.f, 1e-4f);
}

TEST(AnimClips, EventsFireOncePerPassIncludingLoopsAndTheStartOfAState) {
  // The idle clip (1 s, looping) calls Start at 0 and Ping at 0.25.
  struct Case {
    float dt;
    int frames;
    int starts, pings;
  } cases[] = {
      {0.f, 3, 1, 0},    // entering the state fires what lies on its first instant
      {0.25f, 1, 1, 1},  // an event on the frame's end fires in that frame...
      {0.25f, 2, 1, 1},  // ...and not again in the next
      {0.125f, 7, 1, 1},
      {0.125f, 8, 2, 1},  // 1.0 is the start of the second pass
      {2.6f, 1, 3, 3},    // one long frame passes 0, 1, 2 and 0.25, 1.25, 2.25
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dt) + " x " + std::to_string(c.frames));
    // A new rig for each case, because both the clip's time and the counters must start at zero.
    PetRig rig;
    rig.frames(c.frames, c.dt);
    EXPECT_EQ(rig.receiver.starts, c.starts);
    EXPECT_EQ(rig.receiver.pings, c.pings);
  }
}

TEST(AnimClips, EventsCarryTheirArgumentAndTheLastEventOfAOnePassClipFiresOnce) {
  PetRig rig;
  rig.anim.Play("Wave");
  // Wave ends after two frames and is left in the third; the fourth already plays the idle clip.
  // The last event lies in that short stretch and must fire once.
  rig.frames(4, 0.25f);
  EXPECT_TRUE(rig.anim.isInState("1_Idle"));
  EXPECT_EQ(rig.receiver.count, 3);
  EXPECT_FLOAT_EQ(rig.receiver.scale, 1.5f);
  EXPECT_EQ(rig.receiver.said, "hi");
}

TEST(AnimClips, ADestroyedPartIsLetGoAndTheOthersKeepMoving) {
  PetRig rig;
  rig.frames(1, 0.25f);
  rig.world.destroy(rig.prop);
  rig.frames(2, 0.25f);
  // Two frames ran after the part was destroyed, but its loss is told once. The head's 1.5 at 0.75
  // s shows that the other curves went on.
  EXPECT_EQ(Log::count("animated part 'Body/Prop' does not exist"), 1u);
  EXPECT_NEAR(rig.head.transform().localPosition().y, 1.5f, 1e-4f);
}

namespace {
struct Glow : Component {
  float level = 0;
  std::string sprite;
};
}  // namespace

TEST(AnimClips, RegisteredBindersServeTheirPropertiesAndLoseThemWithTheirComponent) {
  // The binder looks at the object it is given and returns an empty target if there is no Glow,
  // which the animator reports as a property nothing takes. The setter holds a bare pointer to the
  // component, so the owner must be set too: through it the animator can tell that the component
  // is gone and stop calling the setter.
  AnimationProperties::registerBinder("glow", [](GameObject& o, std::string_view) {
    PropertyTarget target;
    if (Glow* g = o.getComponent<Glow>()) {
      target.setNumber = [g](float v) { g->level = v; };
      target.owner = g;
    }
    return target;
  });
  AnimationProperties::registerBinder("sprite", [](GameObject& o, std::string_view) {
    PropertyTarget target;
    if (Glow* g = o.getComponent<Glow>()) {
      // Sprite keys carry names and not numbers, so this target offers the name setter.
      target.setName = [g](const std::string& name) { g->sprite = name; };
      target.owner = g;
    }
    return target;
  });
  // Four curves: a number, a name, a child object without a Glow, and a property that no binder
  // serves. The last two must be logged without stopping the first two.
  auto controller = AnimatorController::fromText(R"({"layers": [{"states": [{"name": "A", "clip": "c"}]}],
      "clips": {"c": {"length": 1, "curves": [
        {"property": "glow", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
        {"property": "sprite", "keys": [{"time": 0, "name": "open"}, {"time": 0.5, "name": "shut"}]},
        {"path": "Tail", "property": "glow", "keys": [{"time": 0, "value": 1}]},
        {"property": "wobble", "keys": [{"time": 0, "value": 1}]}]}}})",
                                                 "glow.json");
  ASSERT_NE(controller, nullptr);
  Log::clear();
  World world;
  GameObject& lamp = world.createObject("Lamp");
  world.createObject("Tail", &lamp.transform());
  Glow& glow = lamp.addComponent<Glow>();
  lamp.addComponent<Animator>(controller);
  world.tick(0.25f);
  // The level runs from 0 to 1 over one second, so a quarter of a second gives 0.25.
  EXPECT_FLOAT_EQ(glow.level, 0.25f);
  EXPECT_EQ(glow.sprite, "open");
  world.tick(0.5f);
  EXPECT_EQ(glow.sprite, "shut");
  EXPECT_EQ(Log::count("nothing on 'Tail' takes the property 'glow'"), 1u);
  EXPECT_EQ(Log::count("nothing on 'Lamp' takes the property 'wobble'"), 1u);

  // Destroys the component and leaves the object, so the curve still finds Lamp but has nothing to
  // write to. Two ticks follow to show that this is told once.
  world.destroy(glow);
  world.tick(0.1f);
  world.tick(0.1f);
  EXPECT_EQ(Log::count("nothing on 'Lamp' takes the property 'glow'"), 1u);
}

// ---------------------------------------------------------------- cost

TEST(AnimCost, SteadyStateStepsDoNotAllocate) {
  PetRig rig;
  // Room for the notes is made beforehand, because a growing journal would allocate and be counted
  // against the animator. Notes added while counting must also fit the string's inline buffer.
  hookJournal().reserve(4096);
  int frame = 0;
  // Transitions both ways, a trigger-driven exit, events, hooks and every curve kind.
  rig.director.update = [&] {
    ++frame;
    // Switches every 20 frames: frame 25 gives 1 and frame 45 gives 0.
    rig.anim.SetInteger("Food", (frame / 20) % 2);
    rig.anim.SetFloat("Hunger", float(frame));
    // Speak starts at frame 50, 100 and so on, and ten frames later the trigger ends it.
    if (frame % 50 == 0) rig.anim.Play("Speak");
    if (frame % 50 == 10) rig.anim.SetTrigger("PricaEnd");
  };
  // A warm-up, so that memory taken at first use is not counted. Food repeats after 40 frames and
  // Speak after 50, so 200 frames run through the whole pattern once and the 600 counted ones
  // three times.
  rig.frames(200, 1.f / 60);
  g_allocations = 0;
  g_countAllocations = true;
  rig.frames(600, 1.f / 60);
  // Switched off before the checks, since the test framework may allocate too.
  g_countAllocations = false;
  EXPECT_EQ(g_allocations.load(), 0);
  // Shows that the animator was at work, with events fired and states changed; zero allocations
  // would prove little for one that stood still.
  EXPECT_GT(rig.receiver.pings, 10);
  EXPECT_GT(hookJournal().size(), 20u);
}
