#pragma once
#include "engine/core/Math.h"

namespace game {

// Where each room puts the pet: position, scale and rotation (Euler angles in degrees). The
// living room's position and the pause position are in RoomView, read by the folders below.
struct RoomPoses {
  engine::Vec3 CharacterLivingRoomScale{1, 1, 1};
  engine::Vec3 CharacterKitchenPostion{};
  engine::Vec3 CharacterKithchenScale{1, 1, 1};
  engine::Vec3 CharacterWCPostion{};
  engine::Vec3 CharacterWCScale{1, 1, 1};
  engine::Vec3 CharacterWCPostionToilet{};
  engine::Vec3 CharacterWCScaleToilet{1, 1, 1};
  engine::Vec3 CharacterBedRoomPostion{};
  engine::Vec3 CharacterBedRoomScale{1, 1, 1};
  engine::Vec3 CharacterSuperMarketPosition{};
  engine::Vec3 GymRPosition{};
  engine::Vec3 PresvlacenjePostion{};
  engine::Vec3 PresvlacenjeScale{1, 1, 1};
  engine::Vec3 CharacterLivingRoomRotation{};
  engine::Vec3 CharacterKitchenRotation{};
  engine::Vec3 CharacterWCRotation{};
  engine::Vec3 CharacterWCRotationToilet{};
  engine::Vec3 CharacterBedRoomRotation{};
  engine::Vec3 PresvlacenjeRotation{};
  engine::Vec3 GymRotation{};
};

}  // namespace game
