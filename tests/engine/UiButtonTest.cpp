/*
 * Drives a Button with pointer frames and checks when a click fires, which state, tint and sprite
 * it shows, and how handlers bound by operation name are called. The fixture puts one button on
 * the canvas with a counting handler, so a test reads the effect of its frames from that counter.
 * Each frame passes a position and whether the pointer is down, and a click needs a press and a
 * later release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

class Receiver : public Component {
public:
  std::vector<std::string> heard;
  void Open() { heard.push_back("Open"); }
  void Level(int n) { heard.push_back("Level " + std::to_string(n)); }
  ENGINE_OPERATIONS(Receiver, ENGINE_OP(Open), ENGINE_OP(Level))
};

class UiButtonTest : public uitest::UiWorld {
protected:
  UiButtonTest() {
    button = &widget<Button>("Play", {0, 0}, {300, 100});
    button->gameObject().addComponent<Image>();
    button->addClick([this] { ++clicks; });
    w.flushPending();
  }
  Button* button = nullptr;
  int clicks = 0;
  // The button reaches 150 units sideways and 50 up and down from its centre, so 400 along y is
  // well outside.
  const Vec2 on = px({0, 0});
  const Vec2 off = px({0, 400});
};

TEST_F(UiButtonTest, ClicksOnReleaseOverTheButtonItWasPressedOn) {
  frame(on, true);
  frame(on, true);
  EXPECT_EQ(clicks, 0) << "not on the press";
  frame(on, false);
  EXPECT_EQ(clicks, 1);

  tap(on, off);
  EXPECT_EQ(clicks, 1) << "released elsewhere";
  tap(off, on);
  EXPECT_EQ(clicks, 1) << "pressed elsewhere";

  // Only the ends of the drag count: leaving the button while held does not cancel the press.
  frame(on, true);
  frame(off, true);
  frame(on, false);
  EXPECT_EQ(clicks, 2) << "dragged off and back";
}

TEST_F(UiButtonTest, NoClickWhileNotInteractable) {
  button->setInteractable(false);
  tap(on);
  EXPECT_EQ(clicks, 0);

  frame(on, true);
  button->setInteractable(true);
  frame(on, false);
  EXPECT_EQ(clicks, 0) << "a press it ignored does not count";

  // Being interactable at the press is not enough, the release needs it too.
  frame(on, true);
  button->setInteractable(false);
  frame(on, false);
  EXPECT_EQ(clicks, 0) << "made non-interactable while held";
}

TEST_F(UiButtonTest, StateAndTintFollowThePress) {
  EXPECT_EQ(button->state(), Selectable::State::Normal);
  frame(on, true);
  EXPECT_EQ(button->state(), Selectable::State::Pressed);
  EXPECT_EQ(button->tint(), Selectable::kPressedColor);
  frame(off, true);
  EXPECT_EQ(button->state(), Selectable::State::Normal) << "dragged away";
  // Releases the pointer first, so that the disabled look below is not mixed with a held press.
  frame(off, false);
  button->setInteractable(false);
  button->setTransition(Selectable::Transition::SpriteSwap);
  button->setSprites("play_down", "play_grey");
  EXPECT_EQ(button->spriteOverride(), "play_grey");
  EXPECT_EQ(button->tint(), Color::white());
}

TEST_F(UiButtonTest, ClickTargetsByName) {
  GameObject& room = w.createObject("RoomManager");
  auto& receiver = room.addComponent<Receiver>();
  button->addClick(room, "Open");
  button->addClick(receiver, "Level", 3);
  tap(on);
  // Handlers run in the order they were added, and the 3 bound with addClick arrives as Level's
  // argument.
  EXPECT_EQ(receiver.heard, (std::vector<std::string>{"Open", "Level 3"}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtonTest, DestroyedTargetIsSkippedWithALogLine) {
  GameObject& room = w.createObject("RoomManager");
  button->addClick(room.addComponent<Receiver>(), "Open");
  w.destroy(room);
  w.tick(1 / 60.f);
  tap(on);
  EXPECT_EQ(clicks, 1) << "the other handlers still run";
  EXPECT_TRUE(Log::contains("the target of Open is gone"));
}

}  // namespace
