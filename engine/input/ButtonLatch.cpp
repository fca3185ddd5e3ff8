/*
 * Stores reports as a count of alternating changes and replays one per sample.
 */
#include "engine/input/ButtonLatch.h"

namespace engine {

void ButtonLatch::set(bool held) {
  if (held == reported_) return;
  reported_ = held;
  // Dropping a pair keeps the parity: 4 becomes 2, so sampledHeld_ still ends up equal to
  // reported_.
  if (++pendingChanges_ > kMaxPendingChanges) pendingChanges_ -= 2;
}

void ButtonLatch::tap() {
  set(true);
  set(false);
}

ButtonState ButtonLatch::sample() {
  if (pendingChanges_ == 0) return {false, sampledHeld_, false};
  --pendingChanges_;
  sampledHeld_ = !sampledHeld_;
  return {sampledHeld_, sampledHeld_, !sampledHeld_};
}

}  // namespace engine
