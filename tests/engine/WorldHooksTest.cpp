/*
 * Runs small worlds one tick at a time and compares the journal their components and systems write
 * with the expected hook order. Scenes are registered as builder functions, and a loaded scene is
 * built by the next tick, so a test ticks before it looks at objects. The journal is shared by the
 * whole process, so tests that read it clear it first, and often again after the set-up frames.
 * Between them the tests cover frame order, activation, destruction, and posted focus and quit
 * events.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "support/Probe.h"

using namespace engine;
using probe::journal;
using probe::Probe;

namespace {

// Notes a routine wait, a delayed call and the system phases between the hooks.
class PhaseProbe : public Probe {
public:
  using Probe::Probe;
  void onStart() override {
    Probe::onStart();
    startRoutine(EveryFrame());
  }
  // The zero delay does not run Ping inside this call: p.ping is expected after p.update and
  // before the routine resumes.
  void onUpdate() override {
    Probe::onUpdate();
    invoke("Ping", 0);
  }
  // The wait comes before the first note, so starting the routine writes nothing; each later
  // resume writes one line.
  Routine EveryFrame() {
    for (;;) {
      co_await wait::next_frame();
      note("routine");
    }
  }
};

// Writes to the journal directly, with a sys. prefix, so system phases and component hooks share
// one sequence.
class PhaseSystem : public System {
public:
  explicit PhaseSystem(World&) {}
  void physicsStep() override { journal().push_back("sys.contacts"); }
  void input() override { journal().push_back("sys.input"); }
  void animate() override { journal().push_back("sys.animate"); }
  void render() override { journal().push_back("sys.render"); }
};

// Returns the journal of a single frame of length dt. The set-up ticks have zero length, so they
// leave no time behind that could add a physics step to the measured frame. The result is copied
// before w is destroyed, so teardown hooks cannot appear in it.
std::vector<std::string> frameWith(float dt) {
  World w;
  w.setReportFocusAtStart(false);
  w.system<PhaseSystem>();
  w.registerScene(0, "s", [](World& w) { w.createObject("a").addComponent<PhaseProbe>(); });
  w.loadScene(0);
  w.tick(0.f);  // build, first start
  w.tick(0.f);  // routine now waits a frame
  journal().clear();
  w.tick(dt);
  return journal();
}

}  // namespace

TEST(WorldFrameOrder, PhasesRunInContractOrderWithZeroOneAndThreePhysicsSteps) {
  const std::vector<std::string> after = {"sys.input", "p.update", "p.ping", "p.routine",
                                          "sys.animate", "p.late", "sys.render"};
  struct Case {
    float dt;
    int steps;
  };
  // A step is 0.02 s long, so 0.01 gives none and 0.06 gives three. Each step runs the component
  // hook and then the contacts before the next step begins, and all steps come before input.
  for (Case c : {Case{0.01f, 0}, Case{0.02f, 1}, Case{0.06f, 3}}) {
    std::vector<std::string> expected;
    for (int i = 0; i < c.steps; ++i) {
      expected.push_back("p.physics");
      expected.push_back("sys.contacts");
    }
    expected.insert(expected.end(), after.begin(), after.end());
    EXPECT_EQ(frameWith(c.dt), expected) << "dt " << c.dt;
  }
}

TEST(WorldFrameOrder, FirstFrameCreatesEnablesThenStartsBeforeUpdate) {
  journal().clear();
  World w;
  w.setReportFocusAtStart(true);
  w.registerScene(0, "s", [](World& w) {
    w.createObject("a").addComponent<Probe>("a");
    w.createObject("b").addComponent<Probe>("b");
  });
  w.loadScene(0);
  EXPECT_TRUE(journal().empty()) << "a load waits for the next frame";
  w.tick(0.f);
  // Create and enable run as a pair for each object, while start waits until both objects have
  // been enabled. The focus report comes between start and the first update.
  EXPECT_EQ(journal(), (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable", "a.start",
                                                 "b.start", "a.focus+", "b.focus+", "a.update", "b.update",
                                                 "a.late", "b.late"}));
}

TEST(WorldFrameOrder, PhysicsStepsAreCappedAtATenthOfASecondPerFrame) {
  World w;
  w.registerScene(0, "s", [](World& w) { w.createObject("a").addComponent<Probe>(); });
  w.loadScene(0);
  w.tick(0.f);
  // The count is taken after the first frame, so the difference belongs to the long frame alone:
  // 0.1 s at 0.02 s a step is 5 steps, where a full second would be 50.
  uint64_t before = w.time().physicsSteps();
  w.tick(1.0f);
  EXPECT_EQ(w.time().physicsSteps() - before, 5u);
}

TEST(WorldObjects, DeactivationDisablesChildrenAndActivationCreatesLateObjectsOnce) {
  journal().clear();
  World w;
  w.setReportFocusAtStart(false);
  // Filled in by the scene builder, so it stays null until the first tick has run.
  GameObject* parent = nullptr;
  w.registerScene(0, "s", [&](World& w) {
    parent = &w.createObject("parent");
    GameObject& child = w.createObject("child", &parent->transform());
    child.addComponent<Probe>("c");
    parent->setActive(false);
  });
  w.loadScene(0);
  w.tick(0.f);
  EXPECT_TRUE(journal().empty()) << "nothing is created under an inactive parent";
  // No tick follows these calls, so the hooks must run inside setActive itself. That is also why
  // no start hook is in the list, and the second activation enables without creating again.
  parent->setActive(true);
  parent->setActive(false);
  parent->setActive(true);
  EXPECT_EQ(journal(), (std::vector<std::string>{"c.create", "c.enable", "c.disable", "c.enable"}));
  EXPECT_TRUE(w.findAny("child")->activeInHierarchy());
}

TEST(WorldObjects, FindSeesActiveObjectsOnlyAndDestroyWaitsForTheEndOfTheFrame) {
  World w;
  w.registerScene(0, "s", [](World& w) {
    w.createObject("shown").setTag("Pet");
    GameObject& hidden = w.createObject("hidden");
    hidden.setTag("Pet");
    hidden.setActive(false);
  });
  w.loadScene(0);
  w.tick(0.f);
  EXPECT_NE(w.find("shown"), nullptr);
  EXPECT_EQ(w.find("hidden"), nullptr);
  EXPECT_NE(w.findAny("hidden"), nullptr);
  EXPECT_EQ(w.findAllWithTag("Pet").size(), 1u);

  // Static because a local class cannot use the automatic variables of the function around it. It
  // begins as true, so the check below fails if onUpdate never runs.
  static bool seenAfterDestroy = true;
  class SelfDestroyer : public Probe {
  public:
    using Probe::Probe;
    void onUpdate() override {
      Probe::onUpdate();
      world().destroy(gameObject());
      seenAfterDestroy = world().find("doomed") != nullptr;
    }
  };
  journal().clear();
  w.createObject("doomed").addComponent<SelfDestroyer>("d");
  w.tick(0.f);
  EXPECT_FALSE(seenAfterDestroy) << "find skips an object marked for destruction";
  // The object is marked during its update but still gets its late update; disable and destroy
  // follow once the frame's other hooks are done.
  EXPECT_EQ(journal(), (std::vector<std::string>{"d.create", "d.enable", "d.start", "d.update", "d.late",
                                                 "d.disable", "d.destroy"}));
  EXPECT_EQ(w.findAny("doomed"), nullptr);
}

TEST(WorldEvents, FocusAndQuitAreDeliveredAtTheStartOfTheNextFrame) {
  journal().clear();
  World w;
  w.setReportFocusAtStart(false);
  w.registerScene(0, "s", [](World& w) { w.createObject("a").addComponent<Probe>(); });
  w.loadScene(0);
  w.tick(0.f);
  journal().clear();
  w.postFocus(false);
  EXPECT_TRUE(journal().empty());
  w.tick(0.f);
  // Stops the test here if nothing arrived, since front() on an empty vector is undefined.
  ASSERT_FALSE(journal().empty());
  EXPECT_EQ(journal().front(), "p.focus-");
  journal().clear();
  w.postQuit();
  w.tick(0.f);
  // The quitting frame goes straight from quit to teardown: no update or late hook is in the list.
  EXPECT_EQ(journal(), (std::vector<std::string>{"p.quit", "p.disable", "p.destroy"}));
  EXPECT_TRUE(w.hasQuit());
}

TEST(WorldObjects, ACreateHookThatSwitchesThingsOffHoldsBackTheRemainingHooks) {
  // On creation, switches off either its whole object or the last Probe on it, which in this scene
  // is the component added after it.
  struct Switcher : Probe {
    using Probe::Probe;
    bool deactivateObject = false;
    void onCreate() override {
      Probe::onCreate();
      if (deactivateObject)
        gameObject().setActive(false);
      else
        gameObject().getComponents<Probe>().back()->setEnabled(false);
    }
  };
  journal().clear();
  World w;
  w.setReportFocusAtStart(false);
  w.registerScene(0, "s", [](World& w) {
    GameObject& a = w.createObject("a");
    a.addComponent<Switcher>("a1");
    a.addComponent<Probe>("a2");
    GameObject& b = w.createObject("b");
    // Setting the flag after addComponent works because onCreate has not run yet while the scene
    // is being built.
    b.addComponent<Switcher>("b1").deactivateObject = true;
    b.addComponent<Probe>("b2");
  });
  w.loadScene(0);
  w.tick(0.f);
  // Disabling a2 holds back its enable hook but not its create hook, whereas an inactive object
  // holds back creation too.
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "a2.create"), 1);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "a2.enable"), 0);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "a2.disable"), 0)
      << "no disable hook without an enable hook";
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "b2.create"), 0)
      << "the object went inactive before its second component was created";
  // Activation makes up the missed creation at once, without a tick.
  w.findAny("b")->setActive(true);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "b2.create"), 1);
}
