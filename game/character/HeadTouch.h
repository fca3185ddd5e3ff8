#pragma once
#include "engine/core/Component.h"

namespace game {

// The head: three pats in a row ("HeadTouch", "Head Touch2", then "Fall"); the sleeping pet
// in the bedroom mumbles instead. A pat more than `limit` seconds after the last release on
// the head starts the row again.
class HeadTouch : public engine::Component {
public:
  bool prva = false;
  bool druga = false;
  float vreme = 0;  // seconds since the last release on the head
  float limit = 0.8f;

  void onEnable() override;
  void onUpdate() override;
  void onPointerDown(const engine::PointerEvent& e) override;
  void onPointerUp(const engine::PointerEvent& e) override;

private:
  void nextInRow();
};

}  // namespace game
