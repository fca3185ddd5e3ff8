// The animation controller reader on any document: a controller, or a logged refusal. A
// controller it gives reads back equal from its kept form, and the same bytes read as a kept
// controller are refused or sound.
#include <cstdlib>

#include "FuzzInput.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ControllerBinary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto controller = engine::AnimatorController::fromText(fuzz::text(data, size), "fuzz");
  if (controller) {
    const auto back = engine::ControllerBinary::decode(engine::ControllerBinary::encode(*controller), "fuzz");
    if (!back || !(*back == *controller)) std::abort();
  }
  engine::ControllerBinary::decode({data, size}, "fuzz");
  return 0;
}
