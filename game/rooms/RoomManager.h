#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/IGameManager.h"
#include "game/rooms/Rooms.h"

namespace engine {
class GameObject;
class AudioSource;
class AudioClip;
}  // namespace engine

namespace game {

// Moves the pet between the rooms of the house. The room operations come with the house;
// this holds the objects and flags that the needs, economy and start-up already use.
class RoomManager : public engine::Component, public IGameManager {
public:
  static RoomManager* instance;
  static void resetStatics() { instance = nullptr; }

  ManagerStatus status() const override { return status_; }
  void Startup() override;
  void onCreate() override;

  bool isInBedRoom() const { return isInBedRoom_; }
  void setInBedRoom(bool inBedRoom) { isInBedRoom_ = inBedRoom; }
  // Removes the sleeping effect (objects tagged "ZZZ").
  void DestroyZEf();
  // The pet gets off the toilet: back to the WC pose.
  void goToWC();

  bool speaktalk = false;
  bool OpenPause = false;
  Rooms lastLoadedRoom = Rooms::LivingRoom;

  engine::GameObject* Character = nullptr;
  engine::Vec3 PausePosition{};
  engine::Vec3 CharacterLivingRoomPostion{};
  engine::Vec3 CharacterWCPostion{};
  engine::Vec3 CharacterWCScale{1, 1, 1};
  engine::Vec3 CharacterWCRotation{};

  engine::GameObject* livingRoom = nullptr;
  engine::GameObject* Kitchen = nullptr;
  engine::GameObject* BedRoom = nullptr;
  engine::GameObject* WC = nullptr;
  engine::GameObject* Gym = nullptr;
  engine::GameObject* Supermarket = nullptr;
  engine::GameObject* Wcznak = nullptr;

  engine::GameObject* playCollider = nullptr;
  engine::GameObject* eatCollider = nullptr;
  engine::GameObject* headCollider = nullptr;
  engine::GameObject* handColliderLeft = nullptr;
  engine::GameObject* handColliderRight = nullptr;
  engine::GameObject* footCollider = nullptr;
  engine::GameObject* RepCollider = nullptr;
  engine::GameObject* soapCollider = nullptr;

  engine::AudioSource* GlobalAudioSource = nullptr;
  engine::AudioClip* toiletFlush = nullptr;

  ENGINE_OPERATIONS(RoomManager, ENGINE_OP(DestroyZEf), ENGINE_OP(goToWC))

private:
  ManagerStatus status_ = ManagerStatus::Shutdown;
  bool isInBedRoom_ = false;
};

}  // namespace game
