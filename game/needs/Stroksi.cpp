#include "game/needs/Stroksi.h"

#include "engine/prefs/Prefs.h"

namespace game {

int Stroksi::StrokaLevel = 0;

void Stroksi::IncStrokaValue() {
  if (!incValueRunning) startRoutine(IncValue(), "IncValue");
}

void Stroksi::DecWCValue() {
  if (!decValueRunning) startRoutine(DecValue(), "DecValue");
}

void Stroksi::INcDec() {
  DecWCValue();
  IncStrokaValue();
}

// The level is 100 at the end of every frame and one less within one: anything else is damage.
void Stroksi::onCreate() { StrokaLevel = engine::Prefs::active().getIntInRange("StrokaLevel1", StrokaLevel, 0, 100); }

void Stroksi::onUpdate() {
  INcDec();
  engine::Prefs::active().setInt("StrokaLevel1", StrokaLevel);
}

engine::Routine Stroksi::DecValue() {
  decValueRunning = true;
  StrokaLevel -= 1;
  co_await engine::wait::seconds(float(DecSpeed));
  decValueRunning = false;
}

engine::Routine Stroksi::IncValue() {
  incValueRunning = true;
  StrokaLevel = 100;
  co_await engine::wait::seconds(float(DecSpeed));
  incValueRunning = false;
}

}  // namespace game
