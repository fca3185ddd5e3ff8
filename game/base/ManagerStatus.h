/*
 * Start-up states with fixed 32-bit values; Managers waits until each manager reports Started.
 */
#pragma once
#include <cstdint>

namespace game {

enum class ManagerStatus : int32_t { Shutdown = 0, Initializing = 1, Started = 2 };

}  // namespace game
