#pragma once

namespace app {

// While one lives, SIGINT and SIGTERM ask the run to stop instead of killing the process, so
// that a run without a window ends the way a closed window ends it: the quit hooks run and the
// pet is saved. A signal the parent left ignored stays ignored (as for a background job of a
// script), the way SDL treats them for the window.
class StopSignals {
public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // Whether a stop signal has come (and which, 0 for none).
  static int received();
};

}  // namespace app
