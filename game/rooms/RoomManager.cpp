#include "game/rooms/RoomManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

RoomManager* RoomManager::instance = nullptr;

void RoomManager::onCreate() {
  if (!instance) instance = this;
}

void RoomManager::Startup() { status_ = ManagerStatus::Started; }

void RoomManager::DestroyZEf() {
  for (engine::GameObject* effect : world().findAllWithTag("ZZZ")) world().destroy(*effect);
}

void RoomManager::goToWC() {
  if (!Character) return;
  engine::Transform& t = Character->transform();
  t.setPosition(CharacterWCPostion);
  t.setLocalScale(CharacterWCScale);
  t.setEulerAngles(CharacterWCRotation);
}

}  // namespace game
