#pragma once
#include <cstdint>
#include <vector>

namespace game {

// One row of color switch's level table.
struct LevelCS {
  int32_t numberOfActiveLines = 1;            // lines used, counted from line 0
  int32_t numberOfContactsForNextLevel = 0;   // total score of the play that starts the next level
  std::vector<bool> isOn;                     // each used line's switch at the start (true: on)
  float moveSpeed = 400;                      // car speed, UI units per second
  float spawnRate = 1.5f;                     // seconds between two cars
};

}  // namespace game
