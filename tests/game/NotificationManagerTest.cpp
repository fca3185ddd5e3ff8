// The notification request sent when the house is left, built from the house's own piece.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/RecordingPluginBridge.h"
#include "game/plugin/Ads.h"
#include "game/plugin/NotificationManager.h"
#include "game/scenes/GameScenes.h"
#include "game/plugin/PluginScenes.h"

namespace {

using game::Ads;
using game::NotificationManager;
using Call = engine::RecordingPluginBridge::Call;

// What an untouched house sends: four zeros, then IsSleep 0 and isNotifx 1, joined by underscores.
const Call kRequest{"SendNotif", {"0_0_0_0_0_1"}};

// A bare world with three scenes: 0 is empty, 1 has the notification piece under the house's scene
// name, 2 has the same piece under another name. Loading 0 afterwards takes the piece down.
class NotificationTest : public ::testing::Test {
protected:
  NotificationTest() {
    // Static state and the log outlive a test, so both are reset here before the bridge is set;
    // otherwise an earlier test's instance or lines could show up in this one.
    Ads::resetStatics();
    NotificationManager::resetStatics();
    engine::Log::clear();
    engine::Log::setEcho(false);
    Ads::setBridge(&plugin);
    world.registerScene(0, "Start", [](engine::World&) {});
    world.registerScene(1, game::scenes::kMainSceneName, game::scenes::buildNotifications);
    world.registerScene(2, "Main", game::scenes::buildNotifications);
  }
  ~NotificationTest() override {
    Ads::resetStatics();
    NotificationManager::resetStatics();
  }

  void load(int index) {
    world.loadScene(index);
    world.tick(0.1f);
  }
  // Where each line stands in the log; -1 when absent.
  static int lineAt(const std::string& text, int from = 0) {
    // Passing an earlier hit as the start lets a test prove order: a line logged only before it
    // gives -1, which fails the comparison.
    const auto& lines = engine::Log::lines();
    for (size_t i = size_t(from); i < lines.size(); ++i)
      if (lines[i].text == text) return int(i);
    return -1;
  }

  // Must stay declared before plugin, which is constructed from it.
  engine::World world;
  engine::RecordingPluginBridge plugin{world};
};

TEST_F(NotificationTest, LeavingTheHouseSendsTheRequestOnce) {
  load(1);
  load(0);
  EXPECT_EQ(plugin.calls(), std::vector<Call>{kRequest});
  const int disabled = lineAt("OnDisableeee");
  ASSERT_GE(disabled, 0);
  EXPECT_GT(lineAt("SendNotifUnity", disabled), disabled);
}

TEST_F(NotificationTest, QuittingFromTheHouseSendsOnQuitAndAgainWhenTheSceneGoes) {
  load(1);
  world.postQuit();
  world.tick(0.1f);
  // One request comes from the quit hook and one from the disable hook as the scene goes, in that
  // order in the log.
  EXPECT_EQ(plugin.calls(), (std::vector<Call>{kRequest, kRequest}));
  const int quit = lineAt("OnApplicationQuitttttttttt");
  ASSERT_GE(quit, 0);
  const int disabled = lineAt("OnDisableeee", quit);
  EXPECT_GT(disabled, quit);
  // Development lines: kept for the log's readers, never on a player's terminal.
  for (const int line : {quit, disabled, lineAt("SendNotifUnity")})
    EXPECT_EQ(engine::Log::lines()[size_t(line)].level, engine::LogLevel::Debug) << engine::Log::lines()[size_t(line)].text;
}

// The piece is the same as in the house, so the scene's name alone decides that nothing is sent.
TEST_F(NotificationTest, NoOtherSceneSendsTheRequest) {
  load(2);
  load(0);
  EXPECT_TRUE(plugin.calls().empty());
  EXPECT_GE(lineAt("OnDisableeee"), 0) << "the hook still runs";
}

TEST_F(NotificationTest, TheRequestJoinsFourFreshZerosWithTheTwoSceneValues) {
  struct Case {
    int isSleep, isNotifx;
    const char* expected;
  };
  load(1);
  NotificationManager& notifications = *NotificationManager::instance;
  for (const Case c : {Case{0, 1, "0_0_0_0_0_1"}, Case{1, 0, "0_0_0_0_1_0"}, Case{-3, 12, "0_0_0_0_-3_12"}}) {
    plugin.clear();
    notifications.IsSleep = c.isSleep;
    notifications.isNotifx = c.isNotifx;
    // SetNotifs puts fresh zeros in place of these, so none of them reaches the request.
    notifications.ListFloats = {1.5f, 2, 0.25f, 7};
    notifications.SetNotifs();
    EXPECT_EQ(plugin.calls(), (std::vector<Call>{{"SendNotif", {c.expected}}}));
  }
  notifications.ListFloats = {1.5f, 2, 0.25f, 7};
  // Calling request directly keeps the list as set; -3 and 12 are left from the last case, and
  // whole floats are written without decimals.
  EXPECT_EQ(notifications.request(), "1.5_2_0.25_7_-3_12") << "general format";
}

TEST_F(NotificationTest, TheNextHouseCarriesTheInstanceOnceTheFirstHasGone) {
  load(1);
  NotificationManager* first = NotificationManager::instance;
  ASSERT_NE(first, nullptr);
  load(0);
  // The static pointer has to be emptied when its component goes, or it would dangle until the
  // next house loads.
  EXPECT_EQ(NotificationManager::instance, nullptr);
  load(1);
  EXPECT_EQ(NotificationManager::instance, (world.find("NotificationManager")->getComponent<NotificationManager>()));
}

}  // namespace
