#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

// What the four need meters share: a value nominally 0..100 shown as a bar and a
// percentage, a rising routine (one point and one XP every incSpeed seconds) and a
// falling routine (one point every decSpeed seconds). The meters differ only in the
// hooks below and in the operations that start the routines.
class NeedMeter : public engine::Component {
public:
  engine::Slider* slid = nullptr;
  engine::Text* percentageText = nullptr;
  float value = 0;
  // A rise runs while its step counter is <= incValue: incValue + 1 steps at most.
  float incValue = 0;
  float incSpeed = 1;
  float decSpeed = 1;
  bool incValueRoutineIsRunning = false;
  bool decValueRoutineIsRunning = false;
  // Kept by the sleep meter, which switches between its two routines.
  engine::RoutineHandle IncValueCorutine;
  engine::RoutineHandle DecValueCorutine;

  // The value clamped to 0..100, rounded half away from zero, then " %".
  static std::string percentageCaption(float value);
  void SetPercentageText();
  // Moves the bar to the value.
  void showOnBar();

protected:
  engine::Routine IncValue();
  engine::Routine DecValue();
  void startIncUnlessRunning();
  void startDecUnlessRunning();

  // One rising point; the play meter grows faster in the gym.
  virtual float raised(float current) const { return current + 1; }
  virtual void afterIncStep() {}
  virtual void afterDecStep() {}
  virtual void onIncEnd() {}
  virtual void onDecEnd() {}

  // Sets `parameter` of the character's animator to 1 at or below `threshold`, else 0.
  void showNeedOnCharacter(const char* parameter, float threshold) const;
  static engine::Animator* anim();
  static bool shown(const engine::GameObject* object);
  static bool petIsAwake();
  static bool levelUpShown();
};

}  // namespace game
