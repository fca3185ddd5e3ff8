#pragma once
#include <cstddef>

namespace engine::routine_frames {

// Routines' coroutine frames, kept for reuse: a routine started by an event of play (a rinse,
// a hit) allocates nothing once a routine of its size has ended before. Frames are kept by size
// in steps of 64 bytes up to 2 KB (larger ones come and go on the heap), as many of each as were
// ever alive at once. Under AddressSanitizer a kept frame is poisoned, so a use after a routine
// ended is still caught.
void* take(std::size_t size);
void giveBack(void* frame, std::size_t size) noexcept;
// Frames waiting to be reused (for tests).
std::size_t kept();

}  // namespace engine::routine_frames
