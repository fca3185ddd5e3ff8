/*
 * Numbers the rooms explicitly, on a fixed 32-bit type.
 */
#pragma once
#include <cstdint>

namespace game {

enum class Rooms : int32_t { LivingRoom = 0, Kitchen = 1, WC = 2, BedRoom = 3, GymRoom = 4, Presvlacenje = 5, Supermarket = 6 };

}  // namespace game
