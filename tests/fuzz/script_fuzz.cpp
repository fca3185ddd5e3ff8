// The input-script reader on any text: steps, or the file, line and reason of the fault.
#include <string>

#include "FuzzInput.h"
#include "app/ScriptedInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  app::ScriptedInputs::parse(fuzz::text(data, size), "fuzz", error);
  return 0;
}
