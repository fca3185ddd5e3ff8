#pragma once

namespace engine {

// Hands the heap's free pages back to the system. The C library keeps freed blocks for reuse,
// resident, so memory let go in bulk (a room's pictures, the last scene's) would still count
// against the game until something else filled it. Costs a walk of the heap: call it after
// such a release, not every frame.
void giveBackFreedMemory();


}  // namespace engine
