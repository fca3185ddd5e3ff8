#pragma once

namespace engine {

// Hands the heap's free pages back to the system. The C library keeps freed blocks for reuse,
// resident, so memory let go in bulk (a room's pictures, the last scene's) would still count
// against the game until something else filled it. Costs a walk of the heap: call it after
// such a release, not every frame.
void giveBackFreedMemory();

// Call once at start, before other threads: every block of 128 KB or more (pictures, their
// copies, sounds) gets pages of its own, handed back the moment it is freed. The C library
// would otherwise raise that bound to the largest block freed so far (up to 32 MB), after which
// a room's pictures come from the heap and stay resident, with the holes between them, until
// the next give-back: the peak of a room change grew by both rooms' leftovers.
void giveLargeBlocksTheirOwnPages();

}  // namespace engine
