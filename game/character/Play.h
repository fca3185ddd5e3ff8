#pragma once
#include "engine/core/Component.h"

namespace game {

// The belly. Every frame of stroking raises the play need, whatever the pet is doing; a short
// tap pokes it ("Stomach Touch"), a hold past kHold seconds cuddles it until the finger lifts.
// Short taps add up, so once they pass kHold the next hold cuddles at once.
class Play : public engine::Component {
public:
  float vreme = 0;       // hold time, summed over short taps
  bool provera = false;  // the cuddle has been going a second

  static constexpr float kHold = 0.4f;

  void onPointerDown(const engine::PointerEvent& e) override;
  void onPointerDrag(const engine::PointerEvent& e) override;
  void onPointerUp(const engine::PointerEvent& e) override;
  engine::Routine poziv();
  engine::Routine MazenjeAdd();

private:
  static bool ignoredWhileStroking();
  static bool ignoredOnRelease();
  bool cuddleStarted_ = false;  // one cuddle per hold, not one per frame
};

}  // namespace game
