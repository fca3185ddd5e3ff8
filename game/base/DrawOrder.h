#pragma once

namespace game::scenes {

// Draw order of the world: room pictures at the back, props behind the pet below 0, the pet
// at 0, things in front of it above.
constexpr int kRoomPictureOrder = -100;
constexpr int kBehindPetOrder = -10;
constexpr int kInFrontOfPetOrder = 10;

}  // namespace game::scenes
