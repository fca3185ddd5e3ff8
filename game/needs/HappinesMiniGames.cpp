#include "game/needs/HappinesMiniGames.h"

#include "engine/core/CsMath.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"

namespace game {

float HappinesMiniGames::ValueAdd = 0;

void HappinesMiniGames::onStart() {
  engine::Prefs& prefs = engine::Prefs::active();
  ValueGlobal = prefs.getFloat("playValue", ValueGlobal);
  ValueAdd = prefs.getFloat("valuePlay", ValueAdd);
  loadedAt_ = time().fixedTime();
}

// Counted from the game scene's load: the time spent before it was spent in the house.
void HappinesMiniGames::onUpdate() {
  ValueAdd = engine::cs::roundHalfToEvenFloat(value + kPointsPerSecond * float(time().fixedTime() - loadedAt_));
  engine::Prefs::active().setFloat("valuePlay", ValueAdd);
}

// Unclamped on purpose: the house clamps it when it applies the time away.
void HappinesMiniGames::onDisable() {
  engine::Prefs& prefs = engine::Prefs::active();
  prefs.setFloat("playValue", ValueGlobal + ValueAdd);
  prefs.save();
}

}  // namespace game
