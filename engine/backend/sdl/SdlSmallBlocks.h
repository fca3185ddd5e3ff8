#pragma once
#include <cstddef>

namespace engine {

// SDL's blitter keeps, for every picture it has copied, a 16-byte note in a list of the target
// it copies to. Drawn to another target (a layer being composed, then the window) or with its
// fade or blending switched, the picture's note is freed and made again: steady frames of the
// game would allocate now and then for those notes alone. SDL's blocks that small come from a
// kept pool instead and go back to it when SDL frees them; larger ones go where they went.
class SdlSmallBlocks {
public:
  static constexpr std::size_t kBlockBytes = 16;
  // 256 KB of address space, resident only as far as it is used: SDL holds under a hundred
  // in the house.
  static constexpr std::size_t kBlocks = 16384;

  // SDL's allocations go through the pool from now on, for the life of the process; later
  // calls do nothing. Blocks SDL had before are freed where they came from.
  static void install();
  // Blocks SDL holds from the pool now.
  static std::size_t inUse();
};

}  // namespace engine
