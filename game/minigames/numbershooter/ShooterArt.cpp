/*
 * Picks the block picture that goes with a number of lives.
 */
#include "game/minigames/numbershooter/ShooterArt.h"

#include <algorithm>
#include <array>

namespace game {

std::string_view ShooterArt::blockFor(int32_t lives) {
  static constexpr std::array<std::string_view, 10> kBlocks{
      "minigames/numbershooter/block_0", "minigames/numbershooter/block_1", "minigames/numbershooter/block_2",
      "minigames/numbershooter/block_3", "minigames/numbershooter/block_4", "minigames/numbershooter/block_5",
      "minigames/numbershooter/block_6", "minigames/numbershooter/block_7", "minigames/numbershooter/block_8",
      "minigames/numbershooter/block_9"};
  // Lives 1 and 2 give picture 0, 3 and 4 give 1, and 19, the highest number drawn, gives 9. The
  // clamp keeps 0 lives on picture 0.
  const int32_t step = std::clamp<int32_t>((lives - 1) / 2, 0, static_cast<int32_t>(kBlocks.size()) - 1);
  return kBlocks[static_cast<size_t>(step)];
}

}  // namespace game
