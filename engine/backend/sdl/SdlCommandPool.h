#pragma once
#include <SDL.h>

namespace engine {

// SDL queues a frame's drawing as commands taken from a pool its renderer keeps and only ever
// grows: a frame with more moves than any before it (a shower's drops and spray) allocates the
// new ones while the game plays. Filled once up front, such frames allocate nothing.
class SdlCommandPool {
public:
  // Enough for the busiest rooms (about 250 in the foamy shower) with room to spare; 48 KB.
  static constexpr int kReadyCommands = 1024;

  // Queues `count` clip changes, which draw nothing, and flushes them into the pool; the
  // renderer's clip is as it was.
  static void fill(SDL_Renderer* renderer, int count = kReadyCommands);
};

}  // namespace engine
