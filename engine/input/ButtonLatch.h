#pragma once

namespace engine {

// A button as one frame sees it.
struct ButtonState {
  bool down = false;  // went down in this frame
  bool held = false;  // is down (also in the frame it went down)
  bool up = false;    // came up in this frame
};

// Turns the raw button reports of a backend into one state per frame. Reports between two
// frames are not lost: a tap that begins and ends before the next sample still gives a
// frame with "down" and then one with "up".
class ButtonLatch {
public:
  void set(bool held);
  // Down and up again before the next sample.
  void tap();
  // Once per frame: applies the oldest change not yet seen.
  ButtonState sample();

private:
  // Beyond this many unseen changes the oldest full taps are dropped, so a flood of reports
  // cannot queue frames of taps.
  static constexpr int kMaxPendingChanges = 3;

  bool reported_ = false;
  bool sampledHeld_ = false;
  int pendingChanges_ = 0;  // changes alternate, so a count is all it takes
};

}  // namespace engine
