#pragma once
#include "game/needs/NeedMeter.h"

namespace game {

// The toilet meter: the toilet visit, the shower and the water drops raise it.
class WCManager : public NeedMeter {
public:
  // The pet sits on the toilet for the long visit; set by the room manager.
  bool numberTwo = false;

  // val replaces the bound of the rise; a running rise uses it from its next step.
  void IncWCValue(float val);
  void DecWCValue();

  void onUpdate() override;

  ENGINE_OPERATIONS(WCManager, ENGINE_OP(IncWCValue), ENGINE_OP(DecWCValue))

protected:
  void onIncEnd() override;
  void onDecEnd() override;

private:
  void leaveToilet();
  void offerWcIdle();
};

}  // namespace game
