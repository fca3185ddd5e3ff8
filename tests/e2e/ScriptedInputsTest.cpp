// The player actions the app replays with --script: what a script may say, the clear
// message for one it cannot use, and the steps played in a real window.
#include <gtest/gtest.h>

#include <string>

#include "GameWindow.h"
#include "app/HeadlessDriver.h"
#include "app/ScriptedInputs.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/base/Managers.h"
#include "game/data/LevelManager.h"
#include "support/HeadlessGame.h"

using app::ScriptedInputs;

// The text has seven lines and gives five steps: the comment line and the blank one leave none,
// and spaces around a step are dropped. A comment may also follow a step on its line, as after the
// click.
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

TEST(ScriptedInputs, ReadsDragsKeysFocusClockAndChecks) {
  std::string error;
  const auto script = ScriptedInputs::parse(
      "drag Apple to Character\ndrag 100 200 to Main Camera\nkey escape\nfocus lost\nfocus gained\n"
      "clock +3600\nexpect shown Kitchen\nexpect hidden Quit Panel\nexpect pref coins 120\nexpect log level 2 reached\n",
      "j.txt", error);
  ASSERT_TRUE(script) << error;
  using Kind = ScriptedInputs::Step::Kind;
  const auto& steps = script->steps();
  ASSERT_EQ(steps.size(), 10u);
  EXPECT_EQ(steps[0].kind, Kind::Drag);
  EXPECT_EQ(steps[0].from.name, "Apple");
  EXPECT_EQ(steps[0].to.name, "Character");
  // A place is either a name or a pair of numbers. For numbers the name stays empty and the
  // coordinates are filled in, so a drag may start at a point and end on an object.
  EXPECT_TRUE(steps[1].from.name.empty());
  EXPECT_FLOAT_EQ(steps[1].from.y, 200);
  EXPECT_EQ(steps[1].to.name, "Main Camera");
  EXPECT_EQ(steps[2].kind, Kind::Key);
  EXPECT_FALSE(steps[3].focused);
  EXPECT_TRUE(steps[4].focused);
  EXPECT_EQ(steps[5].seconds, 3600);
  EXPECT_EQ(steps[6].kind, Kind::ExpectShown);
  EXPECT_EQ(steps[7].target, "Quit Panel");
  // For a stored value the key goes into target and the expected value stays text in argument; a
  // log check keeps the rest of its line, spaces included, in argument.
  EXPECT_EQ(steps[8].target, "coins");
  EXPECT_EQ(steps[8].argument, "120");
  EXPECT_EQ(steps[9].argument, "level 2 reached");
  EXPECT_EQ(steps[9].line, 10);
}

TEST(ScriptedInputs, ReadsAHeldFingerAndTheChecksOfBoundsStatesAndTexts) {
  std::string error;
  const auto script = ScriptedInputs::parse(
      "press Sapun\nmove 540 900\nrelease\nexpect pref eatValue above 40\nexpect pref xp below 2.5\n"
      "expect state Character Bathing end\nexpect text PrviText 1\nexpect pref coins within -5 2147483647\n"
      "button 17\nclick Quit No if shown\nexpect coins by the rules\nexpect numbers sound\nexpect quit\n",
      "j.txt", error);
  ASSERT_TRUE(script) << error;
  using Step = ScriptedInputs::Step;
  const auto& steps = script->steps();
  ASSERT_EQ(steps.size(), 13u);
  EXPECT_EQ(steps[0].kind, Step::Kind::Press);
  EXPECT_EQ(steps[0].from.name, "Sapun");
  EXPECT_EQ(steps[1].kind, Step::Kind::Move);
  EXPECT_FLOAT_EQ(steps[1].to.y, 900);
  EXPECT_EQ(steps[2].kind, Step::Kind::Release);
  EXPECT_EQ(steps[3].compare, Step::Compare::Above);
  // The bound of above is stored in low, that of below in high, and within fills both, so a reader
  // of the step must look at compare first to know which one counts.
  EXPECT_EQ(steps[3].low, 40);
  EXPECT_EQ(steps[4].compare, Step::Compare::Below);
  EXPECT_EQ(steps[4].high, 2.5);
  EXPECT_EQ(steps[5].kind, Step::Kind::ExpectState);
  EXPECT_EQ(steps[5].target, "Character");
  // The first word is the object and the rest of the line the state's name, which may contain
  // spaces.
  EXPECT_EQ(steps[5].argument, "Bathing end");
  EXPECT_EQ(steps[6].kind, Step::Kind::ExpectText);
  EXPECT_EQ(steps[6].argument, "1");
  EXPECT_EQ(steps[7].compare, Step::Compare::Within);
  EXPECT_EQ(steps[7].low, -5);
  // The bound needs a double: a float has 24 bits of precision and would round 2147483647 to
  // 2147483648, which this comparison would catch.
  EXPECT_EQ(steps[7].high, 2147483647.0) << "a bound as large as the coins' limit is kept whole";
  EXPECT_EQ(steps[8].kind, Step::Kind::Button);
  EXPECT_EQ(steps[8].choice, 17);
  EXPECT_EQ(steps[9].kind, Step::Kind::Click);
  // The words "if shown" are taken off the name and become the ifShown flag; left on, the step
  // would look for an element called "Quit No if shown".
  EXPECT_EQ(steps[9].target, "Quit No");
  EXPECT_TRUE(steps[9].ifShown);
  EXPECT_EQ(steps[10].kind, Step::Kind::ExpectCoins);
  EXPECT_EQ(steps[11].kind, Step::Kind::ExpectNumbers);
  EXPECT_EQ(steps[12].kind, Step::Kind::ExpectQuit);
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
      {"drag Apple\n", "s.txt:1: drag takes a place, 'to' and a place"},
      {"drag to Apple\n", "s.txt:1: drag takes a place"},
      {"drag 2000 5 to Apple\n", "s.txt:1: drag takes a place"},
      {"key space\n", "s.txt:1: key takes escape"},
      {"focus away\n", "s.txt:1: focus takes lost or gained"},
      {"clock 60\n", "s.txt:1: clock takes +seconds"},
      {"clock +0\n", "s.txt:1: clock takes +seconds"},
      {"clock +99999999999\n", "s.txt:1: clock takes +seconds"},
      {"expect shown\n", "s.txt:1: expect takes shown NAME"},
      {"expect pref coins\n", "s.txt:1: expect takes"},
      {"expect colour red\n", "s.txt:1: expect takes"},
      {"expect pref coins about 3\n", "s.txt:1: expect takes"},
      {"expect pref coins above lots\n", "s.txt:1: expect pref KEY above takes one number"},
      {"expect pref coins below nan\n", "s.txt:1: expect pref KEY below takes one number"},
      {"expect pref coins within 5\n", "s.txt:1: expect pref KEY within takes two numbers, the lower first"},
      {"expect pref coins within 5 1\n", "s.txt:1: expect pref KEY within takes two numbers"},
      {"expect pref coins within 0 inf\n", "s.txt:1: expect pref KEY within takes two numbers"},
      {"expect coins by the book\n", "s.txt:1: expect takes"},
      {"expect quit now\n", "s.txt:1: expect takes"},
      {"expect quit\nwait 5\n", "s.txt:2: nothing can follow 'expect quit': the game has ended"},
      {"button\n", "s.txt:1: button takes which shown button"},
      {"button -1\n", "s.txt:1: button takes which shown button"},
      {"expect state Character\n", "s.txt:1: expect takes"},
      {"press\n", "s.txt:1: press takes a place"},
      {"move 540 3000\n", "s.txt:1: move takes a place"},
      {"release now\n", "s.txt:1: release takes nothing"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ScriptedInputs::parse(c.text, "s.txt", error)) << c.text;
    // rfind from position 0 can match only at the start, so this is a prefix test: a case may give
    // the full message or just its beginning, as "s.txt:1: tap takes x" does.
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
  ASSERT_EQ(script->play(*window.app(), window.world(), error), ScriptedInputs::Outcome::Ended) << error;
  EXPECT_EQ(window.world().activeSceneName(), "MainScene") << "the start button was pressed";
  EXPECT_EQ(game::Managers::Level()->level(), 2) << "a whole number reached addXp";

  // This parses, since the object is looked up when the step is played. Playing stops at that
  // step, so the wait after it is not run, and the message has no file and line in front, unlike
  // that of a failed check.
  const auto wrong = ScriptedInputs::parse("send Nobody addXp 1\nwait 5\n", "s", error);
  ASSERT_TRUE(wrong);
  EXPECT_EQ(wrong->play(*window.app(), window.world(), error), ScriptedInputs::Outcome::Failed);
  EXPECT_EQ(error, "no active object 'Nobody' to send addXp to");
}

// Headless, as CTest plays the journeys: checks that hold go on, one that fails names its line
// and what was there instead.
TEST(ScriptedInputs, HeadlessChecksGoOnWhenTheyHoldAndNameTheLineAndWhatWasThereWhenNot) {
  support::HeadlessGame game;
  game.prefs().setInt("coins", 120);
  game.load("Start");
  app::HeadlessDriver driver(game.world());
  std::string error;
  // The walk also fixes the edges of the comparisons: 120 is above 119.5, and "within 120 120"
  // holds, so both of its bounds are inclusive. It leaves the Kitchen shown, the QuitPanel hidden
  // and coins at 120, which the cases below rely on.
  const auto walk = ScriptedInputs::parse(
      "click ButtonClick\nwait 15\nexpect shown livingRoom\nexpect hidden QuitPanel\nexpect pref coins 120\n"
      "click EatButton\nexpect shown Kitchen\nexpect pref lastLoadedRoom 1\nexpect text PrviText 0\n"
      "expect pref coins above 119.5\nexpect pref coins within 120 120\nfocus lost\nexpect pref firstLaunch 1\n"
      "focus gained\n",
      "walk", error);
  ASSERT_TRUE(walk) << error;
  ASSERT_EQ(walk->play(driver, game.world(), error), ScriptedInputs::Outcome::Ended) << error;

  struct Case {
    const char* step;
    const char* message;
  };
  const Case cases[] = {
      {"expect shown QuitPanel", "s:1: expected 'QuitPanel' shown, but it is hidden"},
      {"expect hidden Kitchen", "s:1: expected 'Kitchen' hidden, but it is shown"},
      {"expect shown Nobody", "s:1: expected 'Nobody' shown, but there is none"},
      {"expect pref coins 7", "s:1: expected 'coins' stored as 7, but it is 120"},
      {"expect pref neverStored 1", "s:1: expected 'neverStored' stored as 1, but it is not stored"},
      {"expect log words nobody wrote", "s:1: expected a log line with 'words nobody wrote', but none has it"},
      {"clock +60", "s:1: this run has no device clock a script may move"},
      {"expect pref coins above 120", "s:1: expected 'coins' above 120, but it is 120"},
      {"expect pref coins below 7", "s:1: expected 'coins' below 7, but it is 120"},
      {"expect pref coins within 0 119.5", "s:1: expected 'coins' within 0 and 119.5, but it is 120"},
      {"expect pref lastLoadedRoom within 0 0", "s:1: expected 'lastLoadedRoom' within 0 and 0, but it is 1"},
      {"expect state Kitchen Fall", "s:1: expected 'Kitchen' in state 'Fall', but it has no animation"},
      {"expect text Kitchen 1", "s:1: expected 'Kitchen' to show '1', but it has no text"},
  };
  for (const Case& c : cases) {
    const auto check = ScriptedInputs::parse(c.step, "s", error);
    ASSERT_TRUE(check) << error;
    EXPECT_EQ(check->play(driver, game.world(), error), ScriptedInputs::Outcome::Failed) << c.step;
    // The whole message is compared, unlike the prefix test for parse errors, so the value that
    // was found is checked too.
    EXPECT_EQ(error, c.message);
  }
}

TEST(ScriptedInputs, AQuitEndsTheScriptAtOnce) {
  e2e::GameWindow window;
  if (!window.ok()) GTEST_SKIP() << "SDL video cannot start here";
  window.world().loadScene(0);
  std::string error;
  const auto script = ScriptedInputs::parse("wait 30\nwait 36000\nclick Nowhere\n", "s", error);
  ASSERT_TRUE(script) << error;
  // Pushed after the window exists, because its constructor empties SDL's queue. The quit is met
  // during the first wait, so the two steps after it are counted as left over.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(script->play(*window.app(), window.world(), error), ScriptedInputs::Outcome::Quit);
  EXPECT_EQ(error, "s:1: the game quit here, 2 steps before the script's end");
  EXPECT_TRUE(window.world().hasQuit());
  // The first wait is at most 30 frames, half a second at 60 a second; the second alone would take
  // 36000 frames, or 600 seconds.
  EXPECT_LT(window.world().time().time(), 1.0) << "the ten-minute wait after the quit was not played";
}

// The quit panel (opened as the exit advert's answer opens it) and its Quit end a headless run as
// they end the game; a script that did not mean to quit is told apart from one played to its
// end, and one that ends expecting the quit passes.
TEST(ScriptedInputs, AQuitBeforeTheEndIsToldApartUnlessTheScriptEndsExpectingIt) {
  struct Case {
    const char* after;  // the steps after the panel opened
    ScriptedInputs::Outcome outcome;
    const char* message;
  };
  const Case cases[] = {
      {"click QuitYes\nwait 10\nexpect shown livingRoom\n", ScriptedInputs::Outcome::Quit,
       "s:6: the game quit here, 1 step before the script's end"},
      {"click QuitYes\n", ScriptedInputs::Outcome::Quit,
       "s:5: the game quit here, at the last step, which does not expect it (expect quit)"},
      {"click QuitYes\nexpect quit\n", ScriptedInputs::Outcome::Ended, ""},
      {"click QuitNo\nexpect quit\n", ScriptedInputs::Outcome::Failed,
       "s:6: expected the game to quit, but it went on for 600 frames"},
  };
  for (const Case& c : cases) {
    // A new game for each case, because a quit ends the world it happened in.
    support::HeadlessGame game;
    game.load("Start");
    app::HeadlessDriver driver(game.world());
    std::string error;
    const std::string opened = "click ButtonClick\nwait 15\nsend Managers EDQuit 1\nwait 3\n";
    const auto script = ScriptedInputs::parse(opened + c.after, "s", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->play(driver, game.world(), error), c.outcome) << c.after;
    EXPECT_EQ(error, c.message) << c.after;
  }
}

// The monkey's presses: `button` picks among the shown buttons, counted round, and `click ... if
// shown` passes over an element that is not there rather than waiting for it.
TEST(ScriptedInputs, AButtonStepPressesAShownButtonAndAClickIfShownSkipsAHiddenOne) {
  support::HeadlessGame game;
  game.load("Start");
  app::HeadlessDriver driver(game.world());
  std::string error;
  // 1000001 is counted round to one of the shown buttons; were ButtonClick the sole one, any
  // number would land on it. Expecting livingRoom confirms that the press started the game. The
  // same "click QuitNo if shown" then comes twice: passed over while the panel is hidden, and
  // pressing the button once EDQuit has opened the panel.
  const auto script = ScriptedInputs::parse(
      "wait 120\nexpect shown ButtonClick\nbutton 1000001\nwait 15\nexpect shown livingRoom\nclick QuitNo if shown\nexpect hidden QuitPanel\n"
      "send Managers EDQuit 1\nexpect shown QuitPanel\nclick QuitNo if shown\nexpect hidden QuitPanel\n",
      "s", error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->play(driver, game.world(), error), ScriptedInputs::Outcome::Ended) << error;
  // The two waits come to 135 frames, 2.25 seconds at 60 a second, so a limit of 4 leaves room for
  // the presses but not for a long wait.
  EXPECT_LT(game.world().time().time(), 4.0) << "the hidden element was waited for";
}
