// The animation controller reader on any document: a controller, or a logged refusal.
#include "FuzzInput.h"
#include "engine/animation/AnimatorController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::AnimatorController::fromText(fuzz::text(data, size), "fuzz");
  return 0;
}
