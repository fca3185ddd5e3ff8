#include "engine/platform/FreedMemory.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void giveBackFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void giveLargeBlocksTheirOwnPages() {
#if defined(__GLIBC__)
  // Setting the bound also stops the library moving it.
  constexpr int kOwnPagesFrom = 128 << 10;
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
}

}  // namespace engine
