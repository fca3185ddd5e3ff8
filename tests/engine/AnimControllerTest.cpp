/*
 * Checks how controllers are read from JSON: what a sound file turns into, that a path is loaded
 * once and then shared, and how bad paths, bad files and bad content are reported. Loads go
 * through a static cache and faults go to a static log, so the fixture empties both before each
 * test and loops clear the log again before each case. A failed load gives a null controller and
 * one log line, and the tests look at both. Faulty content is passed in as text, with no file
 * involved.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {
// Starts each test with an empty log and no loaded controllers. Without that, a path tried by an
// earlier test could be answered from memory and its log line would be missing from the count.
class AnimControllerTest : public ::testing::Test {
protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
    AnimatorController::clearCache();
    Resources::setAssetRoot(PC_FIXTURES_DIR);
  }
};

// A one-layer controller whose only transition is given; used to try out faulty pieces.
std::string withTransition(const std::string& transition) {
  // The piece is pasted in as it is, so it must be a whole JSON object or the parser stops on
  // syntax instead of on the fault meant. State B and the parameters "n" and "go" exist so that
  // the rest of the text is sound.
  return R"({"parameters": [{"name": "n", "type": "int"}, {"name": "go", "type": "trigger"}],
            "layers": [{"name": "Base", "states": [{"name": "A", "transitions": [)" +
         transition + R"(]}, {"name": "B"}]}]})";
}
}  // namespace

TEST_F(AnimControllerTest, LoadsOncePerPathWithStatesParametersAndClips) {
  auto first = AnimatorController::load("anim/pet.json");
  ASSERT_NE(first, nullptr);
  // Compares the pointers: the second load must hand out the same object, not an equal one.
  EXPECT_EQ(AnimatorController::load("anim/pet.json"), first);
  EXPECT_EQ(first->name(), "anim/pet.json");

  const AnimatorLayer& base = first->layers().at(0);
  EXPECT_EQ(base.states[size_t(base.defaultState)].name, "1_Idle");
  // States are found by index, and the index is used unchecked here, so the names must exist in
  // the fixture file.
  const AnimatorState& repeat = base.states[size_t(base.findState("Repeat"))];
  ASSERT_EQ(repeat.transitions.size(), 1u);
  EXPECT_TRUE(repeat.transitions[0].hasExitTime);
  EXPECT_FLOAT_EQ(repeat.transitions[0].exitTime, 0.5f);
  // The JSON names the target state; the loaded transition holds its index.
  EXPECT_EQ(repeat.transitions[0].target, base.findState("1_Idle"));
  EXPECT_FALSE(base.anyState.at(0).canTransitionToSelf);

  const AnimationClip* wave = first->clipOf(base.states[size_t(base.findState("Wave"))]);
  ASSERT_NE(wave, nullptr);
  EXPECT_FALSE(wave->loop());
  ASSERT_EQ(wave->events().size(), 3u);
  // std::get throws if the event holds another kind of argument, so this tests the type as well as
  // the value.
  EXPECT_EQ(std::get<int>(wave->events()[0].arg), 3);
  EXPECT_EQ(std::get<std::string>(wave->events()[2].arg), "hi");
  // Events are kept in time order whatever order the file lists them in.
  const AnimationClip* idle = first->clipOf(base.states[size_t(base.defaultState)]);
  EXPECT_EQ(idle->events().front().operation, "Start");
  EXPECT_TRUE(Log::lines().empty());
}

TEST_F(AnimControllerTest, PathsThatCouldLeaveTheAssetsFolderAreRefusedWithALogLine) {
  // The second path would lead back to the fixture itself, so it is the ".." that is refused and
  // not where the path ends. The backslash and the empty path are refused too.
  for (const char* path : {"../fixtures/anim/pet.json", "anim/../anim/pet.json", "/etc/passwd", "anim\\pet.json", ""}) {
    SCOPED_TRACE(path);
    Log::clear();
    EXPECT_EQ(AnimatorController::load(path), nullptr);
    EXPECT_EQ(Log::count("refused"), 1u);
  }
}

TEST_F(AnimControllerTest, BrokenOrMissingFileGivesOneLogLineAndNoController) {
  for (const char* path : {"anim/broken.json", "anim/missing.json"}) {
    SCOPED_TRACE(path);
    Log::clear();
    EXPECT_EQ(AnimatorController::load(path), nullptr);
    // The second try must stay silent: the failure is remembered for the path, and the count below
    // would be 2 otherwise.
    EXPECT_EQ(AnimatorController::load(path), nullptr);
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].level, LogLevel::Info);
    EXPECT_NE(Log::lines()[0].text.find(path), std::string::npos);
  }
}

// Read on the background thread, a controller is the one a plain load gives, and a broken,
// missing or refused file says so once, when the scene asks for it.
TEST_F(AnimControllerTest, ReadInTheBackgroundItIsTheSameAndFaultsAreToldOnceWhenAsked) {
  const auto plain = AnimatorController::load("anim/pet.json");
  ASSERT_NE(plain, nullptr);
  AnimatorController::clearCache();
  AnimatorController::loadInBackground("anim/pet.json");
  const auto read = AnimatorController::load("anim/pet.json");
  ASSERT_NE(read, nullptr);
  // The first controller is still held, so its address cannot have been used again, and a
  // different pointer proves a new object.
  EXPECT_NE(read, plain);
  EXPECT_EQ(AnimatorController::load("anim/pet.json"), read);
  // The sizes are asserted first because the loop below indexes both lists with one counter.
  ASSERT_EQ(read->layers().size(), plain->layers().size());
  ASSERT_EQ(read->clips().size(), plain->clips().size());
  for (size_t i = 0; i < read->clips().size(); ++i) {
    EXPECT_EQ(read->clips()[i].name(), plain->clips()[i].name());
    EXPECT_EQ(read->clips()[i].length(), plain->clips()[i].length());
  }
  EXPECT_EQ(read->layers()[0].states.size(), plain->layers()[0].states.size());

  for (const char* path : {"anim/broken.json", "anim/missing.json", "../fixtures/anim/pet.json"}) {
    SCOPED_TRACE(path);
    Log::clear();
    AnimatorController::loadInBackground(path);
    EXPECT_TRUE(Log::lines().empty()) << "nothing is logged off the game's thread";
    EXPECT_EQ(AnimatorController::load(path), nullptr);
    // The first load reports the fault found in the background and this one adds nothing, which
    // leaves one line in all.
    EXPECT_EQ(AnimatorController::load(path), nullptr);
    EXPECT_EQ(Log::lines().size(), 1u);
  }
}

TEST_F(AnimControllerTest, FaultyContentIsRefusedWithAMessageSayingWhereAndWhat) {
  // A faulty text and a piece of the message it must cause. Apart from the fault the text should
  // be sound, since a different fault reported first would give another message.
  struct Case {
    std::string json;
    std::string expected;
  } cases[] = {
      {R"({"layers": []})", "needs at least one layer"},
      {R"({"layers": [{"states": [{"name": "A", "clip": "nope"}]}]})", "clip 'nope' is not among the clips"},
      {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})", "state 'A' named twice"},
      {R"({"layers": [{"defaultState": "Z", "states": [{"name": "A"}]}]})", "default state 'Z'"},
      {R"({"parameters": [{"name": "p", "type": "double"}], "layers": [{"states": [{"name": "A"}]}]})",
       "unknown parameter type 'double'"},
      {R"({"parameters": [{"name": "p", "type": "int", "default": 1.5}], "layers": [{"states": [{"name": "A"}]}]})",
       "\"default\" must be a whole number"},
      {withTransition(R"({"to": "C", "hasExitTime": true})"), "unknown state 'C'"},
      {withTransition(R"({"to": "B"})"), "needs conditions or an exit time"},
      {withTransition(R"({"to": "B", "conditions": [{"parameter": "m", "mode": "If"}]})"), "unknown parameter 'm'"},
      {withTransition(R"({"to": "B", "conditions": [{"parameter": "n", "mode": "If"}]})"),
       "mode If cannot test the int parameter 'n'"},
      {withTransition(R"({"to": "B", "conditions": [{"parameter": "go", "mode": "Sometimes"}]})"),
       "unknown condition mode 'Sometimes'"},
      {R"({"layers": [{"states": [{"name": "A"}]}], "clips": {"c": {"length": 0}}})", "\"length\" must be a positive"},
      {R"({"layers": [{"states": [{"name": "A"}]}], "clips": {"c": {"length": 1, "curves": [{"property": "position.x",
          "keys": [{"time": 0.5, "value": 1}, {"time": 0.2, "value": 0}]}]}}})",
       "keys must be in time order"},
      {R"({"layers": [{"states": [{"name": "A"}]}], "clips": {"c": {"length": 1, "curves": [{"property": "sprite",
          "keys": [{"time": 0, "name": "a"}, {"time": 0.2, "value": 0}]}]}}})",
       "either all values or all names"},
      {R"({"layers": [{"states": [{"name": "A"}]}], "clips": {"c": {"length": 1,
          "events": [{"time": 2, "operation": "Hii"}]}}})",
       "beyond the clip's length"},
      {R"({"layers": [{"states": [{"name": "A"}]}], "clips": {"c": {"length": 1,
          "events": [{"time": 0, "operation": "Hii", "int": 1, "string": "x"}]}}})",
       "at most one of"},
      {R"({"layers": [{"states": [{"name": "A", "speed": "fast"}]}]})", "\"speed\" must be a number"},
      {R"({"layers": [)", "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    Log::clear();
    // The name is a label for the message; no such file is opened.
    EXPECT_EQ(AnimatorController::fromText(c.json, "test.json"), nullptr);
    // One line for each fault, and it must be there before the checks below read it.
    ASSERT_EQ(Log::lines().size(), 1u);
    // The message has to name the source in quotes, so that a fault can be traced to its file.
    EXPECT_NE(Log::lines()[0].text.find("'test.json'"), std::string::npos) << Log::lines()[0].text;
    EXPECT_NE(Log::lines()[0].text.find(c.expected), std::string::npos) << Log::lines()[0].text;
  }
}
