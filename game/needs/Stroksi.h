#pragma once
#include "engine/core/Component.h"

namespace game {

// Keeps a stored level that one routine lowers and the other sets back to 100 in the
// same frame, so "StrokaLevel1" always ends a frame at 100.
class Stroksi : public engine::Component {
public:
  static int StrokaLevel;
  static void resetStatics() { StrokaLevel = 0; }

  // Seconds each routine waits before it may run again.
  int DecSpeed = 60;
  bool decValueRunning = false;
  bool incValueRunning = false;

  void IncStrokaValue();
  void DecWCValue();

  void onCreate() override;
  void onUpdate() override;

  ENGINE_OPERATIONS(Stroksi, ENGINE_OP(IncStrokaValue), ENGINE_OP(DecWCValue))

private:
  void INcDec();
  engine::Routine DecValue();
  engine::Routine IncValue();
};

}  // namespace game
