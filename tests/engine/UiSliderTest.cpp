/*
 * Drives a slider, a scrollbar and a toggle, each built at the canvas centre, in two ways: by
 * setting values directly and by feeding pointer frames. Pointer tests turn a fraction of the
 * control's width into a pixel, then hold or release there for one tick. Listeners collect what
 * they hear in a vector, so order and silence are compared together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiTestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

// Controls 400 units wide at the canvas centre: x from -200 to 200.
class UiSliderTest : public uitest::UiWorld {
protected:
  template <class T>
  T& control() {
    T& made = widget<T>("control", {0, 0}, {400, 40});
    // The object's type depends on T, so the template keyword is needed for <Image> to parse as a
    // template argument.
    made.gameObject().template addComponent<Image>();
    w.flushPending();
    return made;
  }
  // The point at this fraction of the control's width.
  static Vec2 along(float fraction) { return px({-200 + 400 * fraction, 0}); }
};

TEST_F(UiSliderTest, ValueIsClampedAndRoundedToWholeNumbers) {
  struct Case {
    float min, max;
    bool whole;
    float set, expected;
  };
  auto& slider = control<Slider>();
  // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. The range is set before the
  // value, which is clamped against it.
  for (Case c : {Case{0, 100, false, 150, 100}, Case{0, 100, false, -5, 0}, Case{0, 100, false, 42.5f, 42.5f},
                 Case{0, 10, true, 2.5f, 2}, Case{0, 10, true, 3.5f, 4}, Case{0, 10, true, 7.6f, 8},
                 Case{-1, 1, true, 0.4f, 0}}) {
    slider.setMinValue(c.min);
    slider.setMaxValue(c.max);
    slider.setWholeNumbers(c.whole);
    slider.setValue(c.set);
    EXPECT_FLOAT_EQ(slider.value(), c.expected) << "set " << c.set;
  }
}

TEST_F(UiSliderTest, ListenersHearRealChangesOnly) {
  auto& slider = control<Slider>();
  slider.setMaxValue(100);
  std::vector<float> heard;
  slider.onValueChanged().add([&](float v) { heard.push_back(v); });
  // The second 80 is no change, 120 is heard as the clamped 100, and 90 is silent. Lowering the
  // maximum to 50 then pulls 90 down and is heard; the NaN is logged and leaves 50.
  slider.setValue(80);
  slider.setValue(80);
  slider.setValue(120);
  slider.setValueWithoutNotify(90);
  slider.setMaxValue(50);
  slider.setValue(std::nanf(""));
  EXPECT_EQ(heard, (std::vector<float>{80, 100, 50}));
  EXPECT_FLOAT_EQ(slider.value(), 50);
  EXPECT_TRUE(Log::contains("value is not a number"));
}

TEST_F(UiSliderTest, DraggingSetsTheValueFromThePointer) {
  auto& slider = control<Slider>();
  slider.setMaxValue(100);
  slider.setWholeNumbers(true);
  frame(along(0.25f), true);
  EXPECT_FLOAT_EQ(slider.value(), 25);
  frame(along(0.601f), true);
  EXPECT_FLOAT_EQ(slider.value(), 60);
  // Fraction 1.5 is x = 400, well outside the control, yet the held press keeps driving the
  // slider.
  frame(along(1.5f), true);
  EXPECT_FLOAT_EQ(slider.value(), 100) << "past the end";
  frame(along(1.5f), false);

  slider.setDirection(SlidingControl::Direction::RightToLeft);
  frame(along(0.25f), true);
  // From the right, fraction 0.25 counts as 0.75.
  EXPECT_FLOAT_EQ(slider.value(), 75);
  frame(along(0.25f), false);

  slider.setInteractable(false);
  frame(along(0.5f), true);
  EXPECT_FLOAT_EQ(slider.value(), 75);
}

TEST_F(UiSliderTest, ScrollbarCentresItsHandleOnThePointer) {
  struct Case {
    float at, value;
  };
  auto& bar = control<Scrollbar>();
  bar.setSize(0.2f);
  // A handle of 0.2 leaves its centre a path from 0.1 to 0.9, so the value is (at - 0.1) / 0.8:
  // 0.7 gives 0.75, while 0.05 and 0.95 clamp to the ends.
  for (Case c : {Case{0.5f, 0.5f}, Case{0.7f, 0.75f}, Case{0.05f, 0}, Case{0.95f, 1}}) {
    frame(along(c.at), true);
    EXPECT_NEAR(bar.value(), c.value, 1e-5f) << "pointer at " << c.at;
    frame(along(c.at), false);
  }
  bar.setValue(2);
  EXPECT_FLOAT_EQ(bar.value(), 1);
}

TEST_F(UiSliderTest, ToggleFlipsOnClickAndReportsChanges) {
  auto& toggle = control<Toggle>();
  std::vector<bool> heard;
  toggle.onValueChanged().add([&](bool on) { heard.push_back(on); });
  tap(along(0.5f));
  // Released at x = 1000, off the control, so this is no click.
  tap(along(0.5f), along(3));
  // The silent reset makes the next setIsOn(true) a real change; without it only one true would be
  // heard.
  toggle.setIsOnWithoutNotify(false);
  toggle.setIsOn(true);
  toggle.setIsOn(true);
  toggle.setInteractable(false);
  tap(along(0.5f));
  EXPECT_EQ(heard, (std::vector<bool>{true, true}));
  EXPECT_TRUE(toggle.isOn());
}

}  // namespace
