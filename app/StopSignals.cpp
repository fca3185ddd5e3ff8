/*
 * Puts a flag-setting handler in place of the SIGINT and SIGTERM actions and restores the earlier
 * ones on destruction. The state is file-wide, so one instance at a time.
 */
#include "app/StopSignals.h"

#include <csignal>

namespace app {
namespace {
constexpr int kStopSignals[] = {SIGINT, SIGTERM};
// A type a signal handler may write while the program reads it.
volatile std::sig_atomic_t g_received = 0;
struct sigaction g_before[2];
bool g_installed[2] = {false, false};

void onStopSignal(int signal) { g_received = signal; }
}  // namespace

StopSignals::StopSignals() {
  g_received = 0;
  for (int i = 0; i < 2; ++i) {
    struct sigaction now{};
    sigaction(kStopSignals[i], nullptr, &g_before[i]);
    // Skipping leaves g_installed[i] false, so the destructor leaves this signal alone too.
    if (g_before[i].sa_handler == SIG_IGN) continue;
    now.sa_handler = onStopSignal;
    sigemptyset(&now.sa_mask);
    g_installed[i] = sigaction(kStopSignals[i], &now, nullptr) == 0;
  }
}

StopSignals::~StopSignals() {
  for (int i = 0; i < 2; ++i)
    if (g_installed[i]) sigaction(kStopSignals[i], &g_before[i], nullptr);
  g_installed[0] = g_installed[1] = false;
}

int StopSignals::received() { return g_received; }

}  // namespace app
