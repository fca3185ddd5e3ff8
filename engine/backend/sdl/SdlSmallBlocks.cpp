#include "engine/backend/sdl/SdlSmallBlocks.h"

#include <SDL.h>

#include <cstring>
#include <mutex>

namespace engine {
namespace {
union alignas(16) Block {
  Block* next;
  unsigned char bytes[SdlSmallBlocks::kBlockBytes];
};

// Zeroed storage of the program: pages never handed out are never touched.
Block g_blocks[SdlSmallBlocks::kBlocks];
std::mutex g_lock;  // SDL allocates from its audio and event threads too
Block* g_freed = nullptr;
std::size_t g_neverUsed = 0;  // blocks from here on were never handed out
std::size_t g_inUse = 0;

SDL_malloc_func g_malloc = nullptr;
SDL_calloc_func g_calloc = nullptr;
SDL_realloc_func g_realloc = nullptr;
SDL_free_func g_free = nullptr;

bool fromPool(const void* p) {
  const auto* block = static_cast<const Block*>(p);
  return block >= g_blocks && block < g_blocks + SdlSmallBlocks::kBlocks;
}

// nullptr when every block is in use: the caller asks SDL's allocator as before.
void* take() {
  std::lock_guard lock(g_lock);
  Block* block = g_freed;
  if (block) g_freed = block->next;
  else if (g_neverUsed < SdlSmallBlocks::kBlocks) block = &g_blocks[g_neverUsed++];
  else return nullptr;
  ++g_inUse;
  return block;
}

void giveBack(void* p) {
  std::lock_guard lock(g_lock);
  auto* block = static_cast<Block*>(p);
  block->next = g_freed;
  g_freed = block;
  --g_inUse;
}

void* SDLCALL poolMalloc(std::size_t size) {
  if (size <= SdlSmallBlocks::kBlockBytes)
    if (void* block = take()) return block;
  return g_malloc(size);
}

void* SDLCALL poolCalloc(std::size_t count, std::size_t size) {
  if (count > 0 && size <= SdlSmallBlocks::kBlockBytes / count)
    if (void* block = take()) return std::memset(block, 0, SdlSmallBlocks::kBlockBytes);
  return g_calloc(count, size);
}

void* SDLCALL poolRealloc(void* p, std::size_t size) {
  if (!p) return poolMalloc(size);
  if (!fromPool(p)) return g_realloc(p, size);
  if (size <= SdlSmallBlocks::kBlockBytes) return p;
  void* larger = g_malloc(size);
  if (!larger) return nullptr;  // the block stays SDL's, as realloc leaves it
  std::memcpy(larger, p, SdlSmallBlocks::kBlockBytes);
  giveBack(p);
  return larger;
}

void SDLCALL poolFree(void* p) {
  if (!p) return;
  if (fromPool(p)) giveBack(p);
  else g_free(p);
}
}  // namespace

void SdlSmallBlocks::install() {
  static std::once_flag once;
  std::call_once(once, [] {
    SDL_GetMemoryFunctions(&g_malloc, &g_calloc, &g_realloc, &g_free);
    SDL_SetMemoryFunctions(poolMalloc, poolCalloc, poolRealloc, poolFree);
  });
}

std::size_t SdlSmallBlocks::inUse() {
  std::lock_guard lock(g_lock);
  return g_inUse;
}

}  // namespace engine
