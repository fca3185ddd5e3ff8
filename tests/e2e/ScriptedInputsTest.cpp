// The player actions the app replays with --script: what a script may say, the clear
// message for one it cannot use, and the steps played in a real window.
#include <gtest/gtest.h>

#include <string>

#include "GameWindow.h"
#include "app/ScriptedInputs.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/base/Managers.h"
#include "game/data/LevelManager.h"

using app::ScriptedInputs;

TEST(ScriptedInputs, ReadsEveryKindOfStepAndSkipsCommentsAndBlankLines) {
  std::string error;
  const auto script = ScriptedInputs::parse(
      "# the house\n\n  wait 30  \nclick Main Camera Button # a name with spaces\ntap 540 1919.5\n"
      "send Managers addXp 25\nsend Managers goToGym\n",
      "house.txt", error);
  ASSERT_TRUE(script) << error;
  using Kind = ScriptedInputs::Step::Kind;
  const auto& steps = script->steps();
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_EQ(steps[0].kind, Kind::Wait);
  EXPECT_EQ(steps[0].frames, 30);
  EXPECT_EQ(steps[1].kind, Kind::Click);
  EXPECT_EQ(steps[1].target, "Main Camera Button");
  EXPECT_EQ(steps[2].kind, Kind::Tap);
  EXPECT_FLOAT_EQ(steps[2].y, 1919.5f);
  EXPECT_EQ(steps[3].operation, "addXp");
  EXPECT_EQ(steps[3].argument, "25");
  EXPECT_TRUE(steps[4].argument.empty());
}

TEST(ScriptedInputs, NamesTheFileLineAndProblemOfAScriptItCannotUse) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"wait 10\njump 3\n", "s.txt:2: unknown step 'jump'"},
      {"wait ten\n", "s.txt:1: wait takes a number of frames"},
      {"wait 0\n", "s.txt:1: wait takes a number of frames"},
      {"wait 5 6\n", "s.txt:1: wait takes a number of frames"},
      {"# fine\nclick\n", "s.txt:2: click needs the name of a UI element"},
      {"tap 540\n", "s.txt:1: tap takes x (0 to 1080) and y (0 to 1920)"},
      {"tap 2000 10\n", "s.txt:1: tap takes x"},
      {"tap -1 10\n", "s.txt:1: tap takes x"},
      {"send Managers\n", "s.txt:1: send takes an object, an operation and at most one argument"},
      {"send Managers addXp 1 2\n", "s.txt:1: send takes an object"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ScriptedInputs::parse(c.text, "s.txt", error)) << c.text;
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << "got: " << error;
  }
  std::string error;
  EXPECT_FALSE(ScriptedInputs::load("/nonexistent/script.txt", error));
  EXPECT_EQ(error, "/nonexistent/script.txt: cannot be used as a script (no such file)");
}

TEST(ScriptedInputs, PlaysPressesAndMessagesInTheWindowAndStopsAtAMissingObject) {
  e2e::GameWindow window;
  if (!window.ok()) GTEST_SKIP() << "SDL video cannot start here";
  window.game().prefs().setInt("firstLaunch", 1);
  window.world().loadScene(0);
  std::string error;
  const auto script = ScriptedInputs::parse("click ButtonClick\nwait 10\nsend Managers addXp 25\n", "s", error);
  ASSERT_TRUE(script) << error;
  ASSERT_TRUE(script->play(*window.app(), window.world(), error)) << error;
  EXPECT_EQ(window.world().activeSceneName(), "MainScene") << "the start button was pressed";
  EXPECT_EQ(game::Managers::Level()->level(), 2) << "a whole number reached addXp";

  const auto wrong = ScriptedInputs::parse("send Nobody addXp 1\nwait 5\n", "s", error);
  ASSERT_TRUE(wrong);
  EXPECT_FALSE(wrong->play(*window.app(), window.world(), error));
  EXPECT_EQ(error, "no active object 'Nobody' to send addXp to");
}
