/*
 * Moves a need's value up and down in two coroutines and puts each step on the bar and the
 * caption. Each direction has its own running flag, so the guarded starts never launch a second
 * copy, yet a rise and a fall may overlap and change the same value. The static lookups give null
 * or false when there is no player or level manager.
 */
#include "game/needs/NeedMeter.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/base/Managers.h"
#include "game/base/PlayerView.h"
#include "game/data/LevelManager.h"

namespace game {

std::string NeedMeter::percentageCaption(float value) {
  return std::to_string(engine::cs::roundHalfAwayFromZero(engine::cs::clamp(value, 0.f, 100.f))) + " %";
}

void NeedMeter::SetPercentageText() {
  if (percentageText) percentageText->setText(percentageCaption(value));
}

void NeedMeter::showOnBar() {
  if (slid) slid->setValue(value);
}

engine::Routine NeedMeter::IncValue() {
  incValueRoutineIsRunning = true;
  // The bound is inclusive: incValue 0 still allows one step. From 98, plain steps of one stop at
  // 100 after two, whatever is left of incValue.
  for (int i = 0; float(i) <= incValue && value < 100; ++i) {
    // Never past 100, also for the faster gym step.
    value = std::min(raised(value), 100.f);
    showOnBar();
    SetPercentageText();
    afterIncStep();
    if (LevelManager* level = Managers::Level()) level->addXp(1);
    // The wait follows the step, so the flag stays set for incSpeed seconds after the last point.
    co_await engine::wait::seconds(incSpeed);
  }
  // The hook runs with the flag still set, so a guarded start from inside it does nothing.
  onIncEnd();
  incValueRoutineIsRunning = false;
}

engine::Routine NeedMeter::DecValue() {
  decValueRoutineIsRunning = true;
  // From 2.5 the steps give 1.5, 0.5 and 0. The routine then ends, and a later rise needs a new
  // start call to make the value fall again.
  while (value > 0) {
    // A fractional value left by the time away ends at 0, not below: a pet whose needs all
    // show 0 must count as empty.
    value = std::max(value - 1, 0.f);
    showOnBar();
    SetPercentageText();
    afterDecStep();
    co_await engine::wait::seconds(decSpeed);
  }
  onDecEnd();
  decValueRoutineIsRunning = false;
}

void NeedMeter::startIncUnlessRunning() {
  if (!incValueRoutineIsRunning) startRoutine(IncValue(), "IncValue");
}

void NeedMeter::startDecUnlessRunning() {
  if (!decValueRoutineIsRunning) startRoutine(DecValue(), "DecValue");
}

void NeedMeter::showNeedOnCharacter(const char* parameter, float threshold) const {
  if (engine::Animator* a = anim()) a->SetFloat(parameter, value <= threshold ? 1.f : 0.f);
}

engine::Animator* NeedMeter::anim() {
  const PlayerView* player = Managers::playerView();
  return player ? player->anim : nullptr;
}

bool NeedMeter::shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

bool NeedMeter::petIsAwake() {
  const PlayerView* player = Managers::playerView();
  return player && player->isAwake;
}

bool NeedMeter::levelUpShown() {
  LevelManager* level = Managers::Level();
  return level && shown(level->levelUpCanvas);
}

}  // namespace game
