/*
 * Runs calls from game code to a plugin and the answers that come back, using a bridge that
 * records calls and can be told to answer or fail. An answer is addressed to a named object and
 * method in the world, and it is delivered when a later tick begins. The probe component writes
 * what it sees, with frame numbers, into a list shared with the test body, so order can be
 * compared as plain text. The fixture empties that list and the log before each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PluginBridge.h"
#include "engine/platform/RecordingPluginBridge.h"

using namespace engine;

namespace {

// The probe is created inside the world, so the test reads its notes through this function-local
// static rather than through the component.
std::vector<std::string>& events() {
  static std::vector<std::string> lines;
  return lines;
}

// Asks the plugin for a video on its first update and notes when the answer arrives.
class VideoProbe : public Component {
public:
  explicit VideoProbe(PluginBridge& bridge) : bridge_(bridge) {}
  void onUpdate() override {
    note("update");
    // Without this guard the second tick would call the plugin again and the recorded call list
    // would hold two entries.
    if (!asked_) {
      asked_ = true;
      bridge_.call("HaveVideo", {""});
    }
  }
  void SetVideoTrue(std::string arg) { note("SetVideoTrue(" + arg + ")"); }
  ENGINE_OPERATIONS(VideoProbe, ENGINE_OP(SetVideoTrue))

private:
  void note(const std::string& what) {
    events().push_back("frame" + std::to_string(time().frameCount()) + " " + what);
  }
  PluginBridge& bridge_;
  bool asked_ = false;
};

class ThrowingBridge : public PluginBridge {
public:
  // An int is not a std::exception, so a handler for that type alone would let it through
  // safeCall.
  void call(std::string_view, const std::vector<std::string>&) override { throw 42; }
};

class PlatformPluginBridgeTest : public ::testing::Test {
protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
    events().clear();
  }
};

}  // namespace

TEST_F(PlatformPluginBridgeTest, CallbackPostedDuringAFrameArrivesAtTheStartOfTheNextFrame) {
  World world;
  world.setReportFocusAtStart(false);
  RecordingPluginBridge bridge(world);
  // The first name must match the object created in the scene below, and the second an operation
  // its component exposes.
  bridge.answer("HaveVideo", {"AdsBridge", "SetVideoTrue", "None"});
  world.registerScene(0, "s", [&](World& w) { w.createObject("AdsBridge").addComponent<VideoProbe>(bridge); });
  world.loadScene(0);

  world.tick(0.1f);
  world.tick(0.1f);
  // The call is made during frame 1, and its answer comes before the update of frame 2, not inside
  // the call itself.
  EXPECT_EQ(events(), (std::vector<std::string>{"frame1 update", "frame2 SetVideoTrue(None)", "frame2 update"}));
  EXPECT_EQ(bridge.calls(), (std::vector<RecordingPluginBridge::Call>{{"HaveVideo", {""}}}));
}

TEST_F(PlatformPluginBridgeTest, RecordingBridgeKeepsCallsInOrderAndCountsThemByMethod) {
  World world;
  RecordingPluginBridge bridge(world);
  bridge.call("DisplayBanner", {"UP"});
  bridge.call("FlurryCall2", {"VideoEnded***Gift"});
  bridge.call("DisplayBanner", {"UP"});
  EXPECT_EQ(bridge.count("DisplayBanner"), 2u);
  EXPECT_EQ(bridge.count("Share"), 0u);
  EXPECT_EQ(bridge.calls()[1], (RecordingPluginBridge::Call{"FlurryCall2", {"VideoEnded***Gift"}}));
  bridge.clear();
  EXPECT_TRUE(bridge.calls().empty());
}

TEST_F(PlatformPluginBridgeTest, AFailingMethodThrowsFromCallAndIsLoggedBySafeCall) {
  World world;
  RecordingPluginBridge bridge(world);
  bridge.fail("Rate");
  EXPECT_THROW(bridge.call("Rate", {}), std::runtime_error);

  EXPECT_FALSE(bridge.safeCall("Rate"));
  EXPECT_TRUE(Log::contains("PluginBridge: Rate failed: plugin has no method Rate"));
  EXPECT_TRUE(bridge.safeCall("Share"));
  // One record comes from the direct call that threw and one from safeCall.
  EXPECT_EQ(bridge.count("Rate"), 2u) << "a failed call is still recorded";
}

TEST_F(PlatformPluginBridgeTest, SafeCallCarriesOnWhateverTheBridgeThrows) {
  ThrowingBridge bridge;
  EXPECT_FALSE(bridge.safeCall("DisplayExitAd"));
  EXPECT_TRUE(Log::contains("PluginBridge: DisplayExitAd failed"));
}
