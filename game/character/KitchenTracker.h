#pragma once
#include <initializer_list>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

// When a kitchen tracker acts: which rooms must be hidden besides the kitchen being shown, and
// in which of the eating states. The members of the family differ only in these.
struct KitchenGate {
  bool otherRoomsHidden;  // WC, living room and bedroom hidden too
  bool inLoop;            // "EatFirstLoop" counts as an eating state
};

// The base of the trackers that follow the finger while the pet is fed: the gate, and whether
// the pet is hungry (hunger below 95) or full.
class KitchenTracker : public engine::Component {
public:
  static constexpr float kFull = 95;
  static bool gateOpen(KitchenGate gate);
  static bool hungry();

protected:
  explicit KitchenTracker(KitchenGate gate) : gate_(gate) {}
  bool open() const { return gateOpen(gate_); }

private:
  KitchenGate gate_;
};

}  // namespace game
