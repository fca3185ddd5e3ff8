/*
 * Follows pointer and back key input from setPointer and setBack, through the sampling done by
 * World::tick, to the components of the object under the pointer. The press picks a target, which
 * then receives the drags and the release wherever the pointer goes. PointerLog records what
 * arrives and in which frame; LeftHalfPicker stands in for a UI layer asked ahead of the
 * colliders.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/PointerPicker.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// Writes "down@frame", "drag@frame", "up@frame" (with "-away" when the pointer is off it).
class PointerLog : public Component {
public:
  std::vector<std::string> lines;
  std::vector<PointerEvent> events;
  void onPointerDown(const PointerEvent& e) override { note("down", e); }
  void onPointerDrag(const PointerEvent& e) override { note("drag", e); }
  void onPointerUp(const PointerEvent& e) override { note("up", e); }

private:
  void note(const char* what, const PointerEvent& e) {
    // A release in frame 3 with the pointer off the object reads "up-away@3", so one string
    // compare checks kind, position and timing together.
    lines.push_back(std::string(what) + (e.overTarget ? "" : "-away") + "@" + std::to_string(time().frameCount()));
    events.push_back(e);
  }
};

// A screen-space layer: one object covering the left half of the screen.
class LeftHalfPicker : public PointerPicker {
public:
  int pickPriority() const override { return 0; }
  // Null means nothing of this layer is hit, which lets the search go on to the colliders.
  GameObject* pick(Vec2 p) override { return p.x < Screen::width() / 2.f ? panel : nullptr; }
  GameObject* panel = nullptr;
};

// A camera at the origin looking along +z at a unit box 5 units ahead of the screen centre.
class InputFixture : public ::testing::Test {
protected:
  InputFixture() {
    Screen::reset();
    w.setReportFocusAtStart(false);
    GameObject& cam = w.createObject("cam");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>();
    GameObject& cube = w.createObject("cube");
    cube.transform().setPosition({0, 0, 5});
    cube.addComponent<BoxCollider>();
    cubeLog = &cube.addComponent<PointerLog>();
    w.flushPending();
  }

  // The state must be set before the tick that samples it. Each call is one frame, counted from 1,
  // so the number after "@" matches the position of the call in the test.
  void frame(Vec2 at, bool held) {
    input().setPointer(at, held);
    w.tick(1 / 60.f);
  }
  Input& input() { return w.system<Input>(); }

  World w;
  PointerLog* cubeLog = nullptr;
  // The middle of the default 540 x 960 screen, where the cube is; corner points past it.
  const Vec2 centre{270, 480};
  const Vec2 corner{5, 5};
};

TEST_F(InputFixture, PressOnACubeThenDragFramesThenReleaseOverIt) {
  frame(centre, true);
  frame(centre + Vec2{3, 0}, true);
  frame(centre + Vec2{3, 4}, true);
  frame(centre + Vec2{3, 4}, false);
  // Moving with the pointer up must add no line, so the list ends at "up@4".
  frame(centre, false);
  EXPECT_EQ(cubeLog->lines, (std::vector<std::string>{"down@1", "drag@2", "drag@3", "up@4"}));
  EXPECT_EQ(cubeLog->events[0].delta, Vec2{});
  // Delta is the movement since the previous frame; measured from the press it would be (3, 4).
  EXPECT_EQ(cubeLog->events[2].delta, (Vec2{0, 4}));
  EXPECT_EQ(cubeLog->events[2].target, &cubeLog->gameObject());
}

TEST_F(InputFixture, ReleaseElsewhereStillReachesThePressedObject) {
  frame(centre, true);
  // The target was fixed by the press, so leaving it changes only overTarget. The release still
  // arrives and then clears pressedObject.
  frame(corner, true);
  frame(corner, false);
  EXPECT_EQ(cubeLog->lines, (std::vector<std::string>{"down@1", "drag-away@2", "up-away@3"}));
  EXPECT_EQ(input().pressedObject(), nullptr);
}

TEST_F(InputFixture, PressingNextToTheCubeReachesNobody) {
  // Only the frame of the press looks for a target, so reaching the cube while already held finds
  // none.
  frame(corner, true);
  frame(centre, true);
  frame(centre, false);
  EXPECT_TRUE(cubeLog->lines.empty()) << "a drag onto an object is not a press on it";
}

TEST_F(InputFixture, ScreenLayerIsAskedBeforeTheColliders) {
  GameObject& panel = w.createObject("panel");
  auto& panelLog = panel.addComponent<PointerLog>();
  w.flushPending();
  LeftHalfPicker ui;
  ui.panel = &panel;
  input().addPicker(&ui);
  frame({200, 480}, true);  // both the panel and the cube are under this point
  frame({200, 480}, false);
  // x 300 is past half of 540, so the picker returns null and the cube gets the press.
  frame({300, 480}, true);  // only the cube
  frame({300, 480}, false);
  // The picker lives on this test's stack and the world outlives it, so the input must let go of
  // its pointer first.
  input().removePicker(&ui);
  EXPECT_EQ(panelLog.lines, (std::vector<std::string>{"down@1", "up@2"}));
  EXPECT_EQ(cubeLog->lines, (std::vector<std::string>{"down@3", "up@4"}));
}

TEST_F(InputFixture, DownAndUpHoldForExactlyTheFrameThatSampledThem) {
  struct Seen {
    bool down, held, up;
  };
  std::vector<Seen> seen;
  auto look = [&] { seen.push_back({Input::pointerDown(), Input::pointerHeld(), Input::pointerUp()}); };
  // Both changes come before one tick, yet neither may be lost: the first frame shows the press,
  // the second the release, and the third nothing.
  input().setPointer(corner, true);
  input().setPointer(corner, false);  // a tap between two frames
  w.tick(1 / 60.f);
  look();
  w.tick(1 / 60.f);
  look();
  w.tick(1 / 60.f);
  look();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_TRUE(seen[0].down && seen[0].held && !seen[0].up);
  EXPECT_TRUE(!seen[1].down && !seen[1].held && seen[1].up);
  EXPECT_TRUE(!seen[2].down && !seen[2].held && !seen[2].up);
}

TEST_F(InputFixture, BackKeyPressAndHold) {
  input().pressBack();
  w.tick(1 / 60.f);
  EXPECT_TRUE(Input::backDown());
  w.tick(1 / 60.f);
  EXPECT_FALSE(Input::backDown());
  EXPECT_FALSE(Input::backHeld());
  input().setBack(true);
  w.tick(1 / 60.f);
  // The second tick matters: backDown holds only for the first frame of a press, while backHeld
  // lasts as long as the key.
  w.tick(1 / 60.f);
  EXPECT_FALSE(Input::backDown());
  EXPECT_TRUE(Input::backHeld());
}

TEST_F(InputFixture, DestroyedTargetIsDroppedWhileHeld) {
  frame(centre, true);
  w.destroy(cubeLog->gameObject());
  frame(centre, true);  // the last drag, then the cube goes at the end of this frame
  frame(centre, true);
  // The cube is gone by now, so the held frame before this and the release here must run with no
  // object to send to.
  frame(centre, false);
  EXPECT_EQ(input().pressedObject(), nullptr);
}

// With every component gone the object can no longer tell its end, so it is let go at once.
TEST_F(InputFixture, TargetStrippedOfEveryComponentIsDroppedBeforeItGoes) {
  // Taken before the components are destroyed, because cubeLog can no longer be used to reach the
  // object afterwards.
  GameObject& cube = cubeLog->gameObject();
  frame(centre, true);
  w.destroy(*cube.getComponent<BoxCollider>());
  w.destroy(*cubeLog);
  frame(centre, true);
  // The pointer is still held, so null here cannot be the result of a release.
  EXPECT_EQ(input().pressedObject(), nullptr);
  w.destroy(cube);
  frame(centre, true);
  frame(centre, false);
}

TEST_F(InputFixture, DisabledComponentsOfTheTargetHearNothing) {
  // Only the log is disabled; the collider can still be hit, so the empty list shows that delivery
  // skips disabled components.
  cubeLog->setEnabled(false);
  frame(centre, true);
  frame(centre, false);
  EXPECT_TRUE(cubeLog->lines.empty());
}

}  // namespace
