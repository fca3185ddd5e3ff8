/*
 * Recycles memory blocks through one free list per size class, all behind one mutex. take reuses
 * the last block returned to the class or allocates one of the full class size, so it fits later
 * requests there. giveBack must get the same size again to find the same list.
 */
#include "engine/core/RoutineFrames.h"

#include <array>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define PC_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define PC_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define PC_POISON(p, n) ((void)(p), (void)(n))
#define PC_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::routine_frames {
namespace {

constexpr std::size_t kStep = 64;
constexpr std::size_t kSizes = 32;

struct Kept {
  std::mutex mutex;
  std::array<std::vector<void*>, kSizes> frames;
};

// Never destroyed: a routine may end during the process's exit, after other statics are gone.
Kept& store() {
  static Kept* frames = new Kept;
  return *frames;
}

// Sizes 1 to 64 give class 0, 65 gives 1 and 2048 gives 31; 2049 gives 32, past the lists.
std::size_t sizeClass(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }

}  // namespace

void* take(std::size_t size) {
  const std::size_t c = sizeClass(size);
  if (c >= kSizes) return ::operator new(size);
  Kept& k = store();
  {
    std::lock_guard lock(k.mutex);
    if (!k.frames[c].empty()) {
      void* frame = k.frames[c].back();
      k.frames[c].pop_back();
      PC_UNPOISON(frame, (c + 1) * kStep);
      return frame;
    }
  }
  return ::operator new((c + 1) * kStep);
}

void giveBack(void* frame, std::size_t size) noexcept {
  const std::size_t c = sizeClass(size);
  if (c >= kSizes) {
    ::operator delete(frame);
    return;
  }
  Kept& k = store();
  std::lock_guard lock(k.mutex);
  // Growing the list can throw, which must not leave a noexcept function.
  try {
    k.frames[c].push_back(frame);
  } catch (const std::bad_alloc&) {
    ::operator delete(frame);
    return;
  }
  // Still under the lock: after it, another thread could already be using the block.
  PC_POISON(frame, (c + 1) * kStep);
}

std::size_t kept() {
  Kept& k = store();
  std::lock_guard lock(k.mutex);
  std::size_t n = 0;
  for (const auto& frames : k.frames) n += frames.size();
  return n;
}

}  // namespace engine::routine_frames
