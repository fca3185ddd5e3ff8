/*
 * Runs the play meter, saving the preferences after each step in either direction, and reads the
 * stored mini-game bonus before starting the routine that clears it.
 */
#include "game/needs/PlayManager.h"

#include "engine/prefs/Prefs.h"
#include "game/base/Managers.h"
#include "game/base/RoomView.h"

namespace game {

void PlayManager::IncPlayValue() {
  startIncUnlessRunning();
  // The fall ends at 0, so a rise from an empty meter has to start it again.
  if (!decValueRoutineIsRunning) DecPlayValue();
}

void PlayManager::DecPlayValue() {
  SetPercentageText();
  startDecUnlessRunning();
  engine::Prefs::active().save();
}

engine::Routine PlayManager::WaithforHapp(float time) {
  addHapienesGame = 0;
  engine::Prefs::active().setFloat("valuePlay", 0);
  co_await engine::wait::seconds(time);
}

void PlayManager::onStart() {
  addHapienesGame = engine::Prefs::active().getFloat("valuePlay", addHapienesGame);
  DecPlayValue();
  startRoutine(WaithforHapp(0.5f), "WaithforHapp");
}

void PlayManager::onUpdate() { showNeedOnCharacter("Play", 15); }

// The factor covers the whole new value: 50 becomes 53.55 in one gym step, and 99 gives 105, which
// IncValue cuts to 100.
float PlayManager::raised(float current) const {
  const RoomView* room = Managers::roomView();
  if (room && shown(room->Gym)) return (current + 1) * 1.05f;
  return current + 1;
}

void PlayManager::afterIncStep() { engine::Prefs::active().save(); }

void PlayManager::afterDecStep() { engine::Prefs::active().save(); }

}  // namespace game
