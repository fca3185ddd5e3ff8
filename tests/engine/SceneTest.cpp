/*
 * Checks how the world changes scenes: a load is only noted when asked for and carried out in a
 * later tick, which takes down the old scene, builds the new one and spares persistent objects.
 * Two small scenes serve the tests, and their probes write lifecycle hooks to a shared journal
 * that shows the order. A factory run through the world is held to a similar rule: its objects get
 * their hooks after it is done but before the call returns.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "support/Probe.h"

using namespace engine;
using probe::journal;
using probe::Probe;

namespace {
struct Counter : Component {
  int value = 0;
};

// Only registers the scenes; each test loads one itself and needs a tick before its objects exist.
void twoScenes(World& w) {
  w.setReportFocusAtStart(false);
  w.registerScene(0, "First", [](World& w) {
    w.createObject("first").addComponent<Probe>("first");
    GameObject& keeper = w.createObject("keeper");
    keeper.addComponent<Counter>().value = 7;
    w.setPersistent(keeper);
  });
  w.registerScene(1, "Second", [](World& w) { w.createObject("second").addComponent<Probe>("second"); });
}
}  // namespace

TEST(SceneTest, LoadTakesEffectNextFrameUnloadsThenBuildsAndKeepsPersistentObjects) {
  World w;
  twoScenes(w);
  w.loadScene("First");
  w.tick(0.f);
  // Differs from the 7 the scene factory sets, so a keeper that was rebuilt instead of kept would
  // show.
  w.find("keeper")->getComponent<Counter>()->value = 9;
  journal().clear();
  w.loadScene(1);
  EXPECT_EQ(w.activeSceneName(), "First");
  EXPECT_TRUE(journal().empty());
  w.tick(0.f);
  EXPECT_EQ(w.activeSceneName(), "Second");
  // Only the first four entries are compared; what the tick may journal after them is left open.
  std::vector<std::string> head(journal().begin(), journal().begin() + 4);
  EXPECT_EQ(head, (std::vector<std::string>{"first.disable", "first.destroy", "second.create", "second.enable"}));
  EXPECT_EQ(w.find("first"), nullptr);
  ASSERT_NE(w.find("keeper"), nullptr);
  EXPECT_EQ(w.find("keeper")->getComponent<Counter>()->value, 9);
}

TEST(SceneTest, BackgroundLoadWithHeldActivationShowsTheNewSceneOnlyOnceAllowed) {
  World w;
  twoScenes(w);
  w.loadScene(0);
  w.tick(0.f);
  auto op = w.loadSceneAsync("Second");
  op->allowActivation = false;
  for (int i = 0; i < 5; ++i) w.tick(0.02f);
  EXPECT_FALSE(op->isDone());
  // Progress stays at 0.9 while activation is held back, and the old scene remains in place.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_NE(w.find("first"), nullptr);
  op->allowActivation = true;
  w.tick(0.02f);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(w.find("first"), nullptr);
  EXPECT_NE(w.find("second"), nullptr);
}

TEST(SceneTest, UnknownScenesAreLoggedAndIgnored) {
  World w;
  twoScenes(w);
  w.loadScene(0);
  w.tick(0.f);
  w.loadScene("Nowhere");
  w.loadScene(42);
  w.tick(0.f);
  EXPECT_EQ(w.activeSceneName(), "First");
  EXPECT_TRUE(Log::contains("Nowhere"));
  EXPECT_TRUE(Log::contains("42"));
}

TEST(SceneTest, ObjectsMadeByAFactoryGetTheirCreateHooksBeforeInstantiateReturns) {
  World w;
  twoScenes(w);
  w.loadScene(0);
  w.tick(0.f);
  // Removes what the first scene's own probe wrote, so that the empty check inside the factory
  // speaks only of the new object.
  journal().clear();
  GameObject& made = w.instantiate([](World& w) -> GameObject& {
    GameObject& o = w.createObject("made");
    o.addComponent<Probe>("made");
    EXPECT_TRUE(journal().empty()) << "hooks wait until the factory is done";
    return o;
  });
  EXPECT_EQ(made.name(), "made");
  EXPECT_EQ(journal(), (std::vector<std::string>{"made.create", "made.enable"}));
}
