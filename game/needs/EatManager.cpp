#include "game/needs/EatManager.h"

namespace game {

void EatManager::IncEatValue(int incVal) {
  if (incValueRoutine) {
    // Past 100 the running rise already covers a full meter; it goes on as it is.
    if (incValue <= 100) {
      incValue += float(incVal);
      stopRoutine(incValueRoutine);
      incValueRoutine = startRoutine(IncValue(), "IncValue");
    }
  } else {
    incValue = float(incVal);
    incValueRoutine = startRoutine(IncValue(), "IncValue");
  }
  if (!decValueRoutineIsRunning) DecEatValue();
}

void EatManager::DecEatValue() {
  showOnBar();
  SetPercentageText();
  startDecUnlessRunning();
}

void EatManager::onUpdate() { showNeedOnCharacter("Food", 20); }

}  // namespace game
