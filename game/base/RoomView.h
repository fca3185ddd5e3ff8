#pragma once
#include "engine/core/Math.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

// The part of the room manager that the folders below rooms/ read and call: the room groups,
// the pet and the poses they place it at, its touch areas, the house's sound and the pause
// flags. RoomManager is the one implementation; Managers::roomView() hands it down, so a
// meter or the level-up splash can ask about the house without depending on rooms/.
class RoomView {
public:
  // ---- the room groups; the current room is the one shown
  engine::GameObject* livingRoom = nullptr;
  engine::GameObject* Kitchen = nullptr;
  engine::GameObject* BedRoom = nullptr;
  engine::GameObject* WC = nullptr;
  engine::GameObject* Gym = nullptr;
  engine::GameObject* Supermarket = nullptr;
  engine::GameObject* PresvlacenjeRoom = nullptr;

  // ---- the pet and where it waits
  engine::GameObject* Character = nullptr;
  // Where the pet waits out of sight: behind a panel, asleep outside the bedroom, paused.
  engine::Vec3 PausePosition{};
  engine::Vec3 CharacterLivingRoomPostion{};

  // ---- the pet's touch areas
  engine::GameObject* playCollider = nullptr;
  engine::GameObject* eatCollider = nullptr;
  engine::GameObject* headCollider = nullptr;
  engine::GameObject* handColliderLeft = nullptr;
  engine::GameObject* handColliderRight = nullptr;
  engine::GameObject* footCollider = nullptr;
  engine::GameObject* RepCollider = nullptr;
  engine::GameObject* soapCollider = nullptr;

  // ---- sound and signs
  engine::AudioSource* GlobalAudioSource = nullptr;
  // The WC meter plays it by plain pointer; RoomManager::setToiletFlush keeps the clip alive.
  engine::AudioClip* toiletFlush = nullptr;
  engine::GameObject* Wcznak = nullptr;

  // ---- flags
  // Set and cleared by the talk-back animations' events.
  bool speaktalk = false;
  // The house is paused: the quit panel or the gift offer is open.
  bool OpenPause = false;
  bool isInBedRoom() const { return isInBedRoom_; }

  // ---- the room manager's operations the meters use
  virtual void goToWC() = 0;
  // Removes the sleeping effect (objects tagged "ZZZ").
  virtual void DestroyZEf() = 0;

protected:
  ~RoomView() = default;
  bool isInBedRoom_ = false;
};

}  // namespace game
